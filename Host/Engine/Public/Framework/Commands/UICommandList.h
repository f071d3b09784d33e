#pragma once

#include "Templates/SharedPointer.h"

/** Maps commands to actions; the plug-in passes none. */
class FUICommandList : public TSharedFromThis<FUICommandList>
{
public:
	FUICommandList() = default;
};
