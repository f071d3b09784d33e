#pragma once

#include "Styling/ISlateStyle.h"

/** The core style; the stand-in serves it from the same table as the application style. */
class FCoreStyle
{
public:
	static const ISlateStyle& Get();
};
