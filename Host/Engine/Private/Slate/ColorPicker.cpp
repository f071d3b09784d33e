/*
 * Keeps a copy of the arguments of the one open color picker, with no window: opening replaces the
 * copy, destroying drops it, and the open count never goes down.
 */
#include "Widgets/Colors/SColorPicker.h"

#include <memory>

namespace
{
	std::unique_ptr<FColorPickerArgs>& GetOpenPicker()
	{
		static std::unique_ptr<FColorPickerArgs> OpenPicker;
		return OpenPicker;
	}

	int32 OpenCount = 0;
}

bool OpenColorPicker(const FColorPickerArgs& Args)
{
	DestroyColorPicker();
	GetOpenPicker() = std::make_unique<FColorPickerArgs>(Args);
	++OpenCount;
	return true;
}

void DestroyColorPicker()
{
	GetOpenPicker().reset();
}

const FColorPickerArgs* UE::Host::GetOpenColorPickerArgs()
{
	// Null while no picker is open; the pointer dies with the next open or destroy.
	return GetOpenPicker().get();
}

int32 UE::Host::GetColorPickerOpenCount()
{
	return OpenCount;
}
