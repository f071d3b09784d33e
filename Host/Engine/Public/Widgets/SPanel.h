/*
 * Shares size computation and painting among multi-child widgets. It leaves GetChildren pure, so
 * each concrete panel must supply its own child list.
 */
#pragma once

#include "Widgets/SWidget.h"

/** A widget that arranges several children. */
class SPanel : public SWidget
{
protected:
	SPanel() = default;

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
};
