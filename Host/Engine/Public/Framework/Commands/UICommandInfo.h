/*
 * Lists the kinds of control a menu or toolbar entry can be.
 */
#pragma once

#include "HAL/Platform.h"

enum class EUserInterfaceActionType : uint8
{
	None,
	Button,
	ToggleButton,
	RadioButton,
	Check,
	CollapsedButton
};
