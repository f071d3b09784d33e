#pragma once

#include "HAL/Platform.h"

/** The state of a check box. */
enum class ECheckBoxState : uint8
{
	Unchecked,
	Checked,
	Undetermined
};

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
