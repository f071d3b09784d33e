#pragma once

#include "Delegates/Delegate.h"
#include "Framework/SlateDelegates.h"
#include "Math/Color.h"
#include "Misc/Attribute.h"
#include "Misc/Optional.h"
#include "Templates/SharedPointer.h"
#include "Widgets/SWindow.h"

class SWidget;

DECLARE_DELEGATE_OneParam(FOnColorPickerCancelled, FLinearColor);

/** What the colour picker is opened with. */
struct FColorPickerArgs
{
	bool bIsModal = false;
	TSharedPtr<SWidget> ParentWidget;
	bool bUseAlpha = false;
	bool bOnlyRefreshOnMouseUp = false;
	bool bOnlyRefreshOnOk = false;
	bool bExpandAdvancedSection = true;
	bool bOpenAsMenu = false;
	bool bClampValue = false;
	TAttribute<float> DisplayGamma = 2.2f;
	TOptional<bool> sRGBOverride;
	FOnLinearColorValueChanged OnColorCommitted;
	FOnWindowClosed OnColorPickerWindowClosed;
	FOnColorPickerCancelled OnColorPickerCancelled;
	FSimpleDelegate OnInteractivePickBegin;
	FSimpleDelegate OnInteractivePickEnd;
	FLinearColor InitialColor = FLinearColor::White;

	FColorPickerArgs() = default;

	FColorPickerArgs(FLinearColor InInitialColor, FOnLinearColorValueChanged InOnColorCommitted)
		: OnColorCommitted(InOnColorCommitted)
		, InitialColor(InInitialColor)
	{
	}
};

/** Opens the one colour picker window, closing an open one first. Not modal unless asked. */
bool OpenColorPicker(const FColorPickerArgs& Args);

/** Closes the open colour picker. */
void DestroyColorPicker();

namespace UE::Host
{
	/** Stand-in only: the arguments of the colour picker that is open, or null when none is. */
	const FColorPickerArgs* GetOpenColorPickerArgs();

	/** Stand-in only: how often the picker was opened. */
	int32 GetColorPickerOpenCount();
}
