#pragma once

#include "Templates/SharedPointer.h"

class SWidget;

/** The empty widget that fills an unused slot. */
class SNullWidget
{
public:
	static TSharedRef<class SWidget> NullWidget;
};
