/*
 * Enumerations describing a window's kind, its transparency and when showing it activates it.
 */
#pragma once

#include "HAL/Platform.h"

enum class EWindowType
{
	Normal,
	Menu,
	ToolTip,
	Notification,
	CursorDecorator,
	GameWindow
};

enum class EWindowTransparency
{
	None,
	PerWindow,
	PerPixel
};

enum class EWindowActivationPolicy
{
	Never,
	Always,
	FirstShown
};
