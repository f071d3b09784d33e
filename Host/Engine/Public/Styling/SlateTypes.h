#pragma once

#include "HAL/Platform.h"

enum class ESlateParentWindowSearchMethod : uint8
{
	ActiveWindow,
	MainWindow
};

/** How a button looks; the stand-in keeps no fields. */
struct FButtonStyle
{
};

/** How a row of a list or tree looks; the stand-in keeps no fields. */
struct FTableRowStyle
{
};
