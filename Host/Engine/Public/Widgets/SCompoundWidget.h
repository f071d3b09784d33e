/*
 * Provides the base for widgets composed of other widgets. A subclass fills the protected
 * ChildSlot, usually in one chained expression that sets alignment, padding and content, and the
 * widget exposes that slot as its child list. The slot is a child list and a layout slot at once,
 * so content and layout settings stay in one object.
 */
#pragma once

#include "SlotBase.h"
#include "Widgets/SWidget.h"

/** The single child slot of a compound widget, with its alignment and padding. */
class FCompoundWidgetOneChildSlot : public FChildren, public FBasicLayoutSlot
{
public:
	explicit FCompoundWidgetOneChildSlot(SWidget* InOwner)
		: FChildren(InOwner)
	{
	}

	virtual int32 Num() const override
	{
		return 1;
	}

	/* The index is ignored because the count is fixed at 1; callers are expected to pass 0. */
	virtual TSharedRef<SWidget> GetChildAt(int32) override
	{
		return GetWidget();
	}

	virtual TSharedRef<const SWidget> GetChildAt(int32) const override
	{
		return GetWidget();
	}

	/* Returns the slot, so alignment and padding may be set before or after the content in one
	   chain. */
	FCompoundWidgetOneChildSlot& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return *this;
	}

	FCompoundWidgetOneChildSlot& HAlign(EHorizontalAlignment InHAlignment)
	{
		SetHorizontalAlignment(InHAlignment);
		return *this;
	}

	FCompoundWidgetOneChildSlot& VAlign(EVerticalAlignment InVAlignment)
	{
		SetVerticalAlignment(InVAlignment);
		return *this;
	}

	FCompoundWidgetOneChildSlot& Padding(TAttribute<FMargin> InPadding)
	{
		SetPadding(InPadding);
		return *this;
	}

	FCompoundWidgetOneChildSlot& Padding(float Uniform)
	{
		/* The explicit attribute type selects the overload above; passing the bare float would
		   call this overload again without end. */
		return Padding(TAttribute<FMargin>(FMargin(Uniform)));
	}

	FCompoundWidgetOneChildSlot& Padding(float Horizontal, float Vertical)
	{
		/* Horizontal goes to left and right, vertical to top and bottom: Padding(8, 2) gives left
		   8, top 2, right 8, bottom 2. */
		return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical)));
	}

	FCompoundWidgetOneChildSlot& Padding(float Left, float Top, float Right, float Bottom)
	{
		return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom)));
	}
};

/** A widget made of other widgets, held in its one child slot. */
class SCompoundWidget : public SWidget
{
public:
	virtual FChildren* GetChildren() override
	{
		return &ChildSlot;
	}

protected:
	SCompoundWidget();

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	FCompoundWidgetOneChildSlot ChildSlot;

private:
	/* Private, so a subclass may override it but cannot call this version from its own override. */
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;
};
