#pragma once

#include "Containers/Set.h"
#include "InputCoreTypes.h"
#include "Types/SlateVector2.h"

/** Base of input events: modifier keys. */
struct FInputEvent
{
	FInputEvent() = default;

	bool IsShiftDown() const
	{
		return bShiftDown;
	}

	bool IsControlDown() const
	{
		return bControlDown;
	}

	bool IsAltDown() const
	{
		return bAltDown;
	}

protected:
	bool bShiftDown = false;
	bool bControlDown = false;
	bool bAltDown = false;
};

/** A mouse or touch event. */
struct FPointerEvent : public FInputEvent
{
	FPointerEvent() = default;

	/** Stand-in only: an event at a screen position, with the button that caused it and the buttons held. */
	FPointerEvent(const FVector2f& InScreenSpacePosition, const FKey& InEffectingButton, const TSet<FKey>& InPressedButtons, float InWheelDelta = 0.0f)
		: ScreenSpacePosition(InScreenSpacePosition)
		, LastScreenSpacePosition(InScreenSpacePosition)
		, EffectingButton(InEffectingButton)
		, PressedButtons(InPressedButtons)
		, WheelDelta(InWheelDelta)
	{
	}

	const UE::Slate::FDeprecateVector2DResult GetScreenSpacePosition() const
	{
		return ScreenSpacePosition;
	}

	const UE::Slate::FDeprecateVector2DResult GetLastScreenSpacePosition() const
	{
		return LastScreenSpacePosition;
	}

	const UE::Slate::FDeprecateVector2DResult GetCursorDelta() const
	{
		return FVector2f(ScreenSpacePosition.X - LastScreenSpacePosition.X, ScreenSpacePosition.Y - LastScreenSpacePosition.Y);
	}

	FKey GetEffectingButton() const
	{
		return EffectingButton;
	}

	bool IsMouseButtonDown(FKey MouseButton) const
	{
		return PressedButtons.Contains(MouseButton);
	}

	float GetWheelDelta() const
	{
		return WheelDelta;
	}

	uint32 GetPointerIndex() const
	{
		return 0;
	}

private:
	FVector2f ScreenSpacePosition;
	FVector2f LastScreenSpacePosition;
	FKey EffectingButton;
	TSet<FKey> PressedButtons;
	float WheelDelta = 0.0f;
};

/** Sent to a widget that loses the mouse capture. */
struct FCaptureLostEvent
{
	FCaptureLostEvent() = default;
};
