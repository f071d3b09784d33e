/*
 * Lays out one child whose size can be overridden or bounded by optional values. The declared
 * arguments carry the settings to Construct, and the setters allow the same kinds of values to be
 * replaced later. The child, its alignment and its padding live together in one embedded slot,
 * while the size limits are attributes of the box itself. Because they are attributes, a value may
 * be fixed or bound to a getter, and it is evaluated when it is read.
 */
#pragma once

#include "SlotBase.h"
#include "Types/SlateStructs.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

/** One child with optional size overrides. */
class SBox : public SPanel
{
public:
	SLATE_BEGIN_ARGS(SBox)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(0.0f))
	{
		/* Set in the body because the visibility argument is inherited and a constructor's
		   initializer list cannot name a base member. The box itself takes no mouse hits, while
		   its child still can; a caller can override this. */
		_Visibility = EVisibility::SelfHitTestInvisible;
	}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
		SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MinDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredWidth)
		SLATE_ATTRIBUTE(FOptionalSize, MaxDesiredHeight)
		SLATE_ATTRIBUTE(FOptionalSize, MinAspectRatio)
		SLATE_ATTRIBUTE(FOptionalSize, MaxAspectRatio)
	SLATE_END_ARGS()

	SBox();

	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override
	{
		/* The slot is itself an FChildren, so it serves directly as the child list. The pointer is
		   into this box and must not outlive it. */
		return &ChildSlot;
	}

	void SetContent(const TSharedRef<SWidget>& InContent);
	void SetHAlign(EHorizontalAlignment HAlign);
	void SetVAlign(EVerticalAlignment VAlign);
	void SetPadding(TAttribute<FMargin> InPadding);
	void SetWidthOverride(TAttribute<FOptionalSize> InWidthOverride);
	void SetHeightOverride(TAttribute<FOptionalSize> InHeightOverride);
	void SetMinDesiredWidth(TAttribute<FOptionalSize> InMinDesiredWidth);
	void SetMinDesiredHeight(TAttribute<FOptionalSize> InMinDesiredHeight);

	/** Stand-in only: the overrides as set. */
	FOptionalSize HostGetWidthOverride() const { return WidthOverride.Get(); }
	FOptionalSize HostGetHeightOverride() const { return HeightOverride.Get(); }
	FOptionalSize HostGetMinDesiredWidth() const { return MinDesiredWidth.Get(); }
	FOptionalSize HostGetMinDesiredHeight() const { return MinDesiredHeight.Get(); }
	/* Padding is kept in the slot rather than in a field of the box, so it is read back from
	   there. */
	FMargin HostGetPadding() const { return ChildSlot.GetPadding(); }

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	class FBoxOneChildSlot : public FChildren, public FBasicLayoutSlot
	{
	public:
		explicit FBoxOneChildSlot(SWidget* InOwner)
			: FChildren(InOwner)
		{
		}

		/* The count stays 1 whatever the slot holds, so code walking the children visits index 0
		   once. GetChildAt can therefore ignore its index. */
		virtual int32 Num() const override { return 1; }
		virtual TSharedRef<SWidget> GetChildAt(int32) override { return GetWidget(); }
		virtual TSharedRef<const SWidget> GetChildAt(int32) const override { return GetWidget(); }
	};

	FBoxOneChildSlot ChildSlot;
	TAttribute<FOptionalSize> WidthOverride;
	TAttribute<FOptionalSize> HeightOverride;
	TAttribute<FOptionalSize> MinDesiredWidth;
	TAttribute<FOptionalSize> MinDesiredHeight;
	TAttribute<FOptionalSize> MaxDesiredWidth;
	TAttribute<FOptionalSize> MaxDesiredHeight;
};
