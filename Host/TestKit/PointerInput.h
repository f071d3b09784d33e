#pragma once

// A user's mouse and the renderer, for widgets that handle the pointer and paint themselves.

#include "Containers/Set.h"
#include "Input/Reply.h"
#include "InputCoreTypes.h"
#include "Layout/Geometry.h"
#include "Math/Vector2D.h"
#include "Rendering/DrawElements.h"
#include "Templates/SharedPointer.h"

class SWidget;

namespace Velquorin::TestKit
{
	/**
	 * The mouse over one widget placed on screen with a geometry. Events reach the widget as Slate routes
	 * them: while it holds the mouse capture wherever the pointer is, otherwise only over its bounds.
	 * Replies go through the Slate application, so capture requests take effect. Positions are in the
	 * widget's local space and are sent in screen space.
	 */
	class FMouse
	{
	public:
		FMouse(const TSharedRef<SWidget>& InWidget, const FGeometry& InGeometry);

		FReply Press(const FVector2f& LocalPosition, const FKey& Button);
		FReply Release(const FVector2f& LocalPosition, const FKey& Button);
		FReply Move(const FVector2f& LocalPosition);

		/** A left press and release at one point. */
		void Click(const FVector2f& LocalPosition);

		/** Whether the widget holds the mouse capture. */
		bool IsCaptured() const;

	private:
		enum class EHostEventKind
		{
			Down,
			Up,
			Move
		};

		FReply Send(EHostEventKind Kind, const FVector2f& LocalPosition, const FKey& Button);

		TSharedRef<SWidget> Widget;
		FGeometry Geometry;
		TSet<FKey> PressedButtons;
	};

	/** What one paint of a widget gave the renderer. */
	struct FPaintResult
	{
		FSlateWindowElementList Elements;

		/** The highest layer the widget reported. */
		int32 MaxLayer = 0;
	};

	/** Paints the widget on its own with that geometry, starting at LayerId, as the renderer's paint pass does. */
	FPaintResult Paint(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, int32 LayerId = 0, bool bParentEnabled = true);
}
