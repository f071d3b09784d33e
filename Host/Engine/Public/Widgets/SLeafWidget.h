/*
 * Gives childless widgets a common base. It implements the child list once and keeps painting and
 * desired size pure virtual, so a derived class cannot be instantiated until it supplies both.
 */
#pragma once

#include "Widgets/SWidget.h"

/** A widget without children that paints itself. */
class SLeafWidget : public SWidget
{
public:
	virtual FChildren* GetChildren() override;

private:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override = 0;

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override = 0;
};
