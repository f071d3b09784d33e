#pragma once

#include "HAL/Platform.h"

/** The hard-coded names. */
enum class EName : uint32
{
	None = 0,

	MaxHardcodedNameIndex,
};

/** The name "None". */
inline constexpr EName NAME_None = EName::None;
