/*
 * Drives one widget with simulated mouse input and paints a widget into a result that can be
 * inspected. Press, Release and Move all end in Send, which decides whether the event reaches the
 * widget, calls its handler directly and gives the reply to the Slate application. The set of held
 * buttons lives across calls, so a drag is a Press, some Moves and a Release on the same object.
 */
#include "PointerInput.h"

#include "Framework/Application/SlateApplication.h"
#include "HostEditor.h"
#include "Input/Events.h"
#include "Layout/SlateRect.h"
#include "Styling/WidgetStyle.h"
#include "Types/PaintArgs.h"
#include "Widgets/SWidget.h"

namespace Velquorin::TestKit
{
	FMouse::FMouse(const TSharedRef<SWidget>& InWidget, const FGeometry& InGeometry)
		: Widget(InWidget)
		, Geometry(InGeometry)
	{
	}

	FReply FMouse::Press(const FVector2f& LocalPosition, const FKey& Button)
	{
		// Added before sending, so the down event already lists its own button as held. The set
		// changes even if Send then drops the event.
		PressedButtons.Add(Button);
		return Send(EHostEventKind::Down, LocalPosition, Button);
	}

	FReply FMouse::Release(const FVector2f& LocalPosition, const FKey& Button)
	{
		// Removed first, so the up event no longer lists the button it releases.
		PressedButtons.Remove(Button);
		return Send(EHostEventKind::Up, LocalPosition, Button);
	}

	FReply FMouse::Move(const FVector2f& LocalPosition)
	{
		return Send(EHostEventKind::Move, LocalPosition, EKeys::Invalid);
	}

	void FMouse::Click(const FVector2f& LocalPosition)
	{
		Press(LocalPosition, EKeys::LeftMouseButton);
		Release(LocalPosition, EKeys::LeftMouseButton);
	}

	bool FMouse::IsCaptured() const
	{
		return FSlateApplication::Get().HasMouseCapture(Widget);
	}

	FReply FMouse::Send(EHostEventKind Kind, const FVector2f& LocalPosition, const FKey& Button)
	{
		if (!FSlateApplication::IsInitialized())
		{
			ReportFault(TEXT("Mouse input without a Slate application"));
			return FReply::Unhandled();
		}
		FSlateApplication& Application = FSlateApplication::Get();

		const FVector2f ScreenPosition = Geometry.LocalToAbsolute(LocalPosition);
		const FVector2f Size = Geometry.GetLocalSize();
		const bool bOverWidget = LocalPosition.X >= 0.0f && LocalPosition.Y >= 0.0f && LocalPosition.X <= Size.X && LocalPosition.Y <= Size.Y;
		const TSharedPtr<SWidget> Captor = Application.GetMouseCaptor();
		// A captor takes precedence over position: a captured drag still arrives outside the
		// bounds, while another widget's capture blocks a point inside them. Without a captor the
		// edges count as inside, so for a 100 by 20 widget (100, 20) hits and (101, 20) does not.
		const bool bReachesWidget = Captor.IsValid() ? Captor.Get() == &Widget.Get() : bOverWidget;
		if (!bReachesWidget)
		{
			return FReply::Unhandled();
		}

		const FPointerEvent Event(ScreenPosition, Button, PressedButtons);
		FReply Reply = FReply::Unhandled();
		switch (Kind)
		{
		case EHostEventKind::Down:
			Reply = Widget->OnMouseButtonDown(Geometry, Event);
			break;
		case EHostEventKind::Up:
			Reply = Widget->OnMouseButtonUp(Geometry, Event);
			break;
		case EHostEventKind::Move:
			Reply = Widget->OnMouseMove(Geometry, Event);
			break;
		}
		Application.HostProcessReply(Widget, Reply);
		return Reply;
	}

	FPaintResult Paint(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, int32 LayerId, bool bParentEnabled)
	{
		FPaintResult Result;
		const FVector2f TopLeft = Geometry.LocalToAbsolute(FVector2f(0.0f, 0.0f));
		const FVector2f BottomRight = Geometry.LocalToAbsolute(Geometry.GetLocalSize());
		// The culling rectangle is exactly the widget's own absolute bounds.
		const FSlateRect CullingRect(TopLeft.X, TopLeft.Y, BottomRight.X, BottomRight.Y);
		Result.MaxLayer = Widget->Paint(FPaintArgs(), Geometry, CullingRect, Result.Elements, LayerId, FWidgetStyle(), bParentEnabled);
		return Result;
	}
}
