#pragma once

#include "HAL/Platform.h"

/** Whether a move teleports a physics body. */
enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics
};
