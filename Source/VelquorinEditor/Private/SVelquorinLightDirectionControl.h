#pragma once

#include "CoreMinimal.h"
#include "Input/Reply.h"
#include "Math/Rotator.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

/** Reports a new key-light direction set with the light-direction control. */
DECLARE_DELEGATE_OneParam(FOnLightDirectionChanged, const FRotator&);

/**
 * A small circle on which a left-button drag aims the key light. The circle is the hemisphere seen
 * from the front: its centre points along +X, its rim at right angles to it; screen-up is +Z.
 */
class SVelquorinLightDirectionControl : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SVelquorinLightDirectionControl)
		: _Direction(FRotator(-40.0, -67.5, 0.0))
	{
	}
		/** The direction the marker shows at first, degrees. */
		SLATE_ARGUMENT(FRotator, Direction)

		/** Runs with the new direction after every change made with the mouse. */
		SLATE_EVENT(FOnLightDirectionChanged, OnDirectionChanged)
	SLATE_END_ARGS()

	virtual ~SVelquorinLightDirectionControl() override;

	void Construct(const FArguments& InArgs);

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	/** Turns a screen-space pointer position into the direction it points at on the hemisphere, and reports it. */
	void SetDirectionFromPosition(const FGeometry& MyGeometry, const FVector2D& ScreenPosition);

	/** The direction the marker shows, degrees; roll is always 0 once the mouse has set it. */
	FRotator Direction;

	FOnLightDirectionChanged OnDirectionChanged;

	/** The left button went down on the widget and its release has not been seen yet. */
	bool bIsDragging = false;
};
