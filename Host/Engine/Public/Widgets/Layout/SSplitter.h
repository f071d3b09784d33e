/*
 * Describes a row or column of resizable slots and the arguments that build it. Slot() starts a
 * builder whose chained calls write straight into a new slot, and the slots then reach Construct
 * through the arguments. Afterwards SlotAt gives access to a live slot, whose size value can be
 * replaced. Sizes, minimums and sizing rules are attributes, so a bound one can give a different
 * answer at each read.
 */
#pragma once

#include "Misc/Optional.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

DECLARE_DELEGATE_OneParam(FOnSlotResized, float);

/** Children separated by handles the user drags to share the space. */
class SSplitter : public SPanel
{
public:
	enum ESizeRule
	{
		SizeToContent,
		FractionOfParent
	};

	class FSlot : public FSlotBase
	{
	public:
		/* Being nested in FSlot, the builder may write the slot's private fields. Each setter
		   returns the same builder, so calls can be chained in any order and the last call for a
		   field wins. */
		struct FSlotArguments : public TSlotArgumentsBase<FSlot, FSlotArguments>
		{
			FSlotArguments& Value(TAttribute<float> InValue)
			{
				Slot->SizeValue = InValue;
				return *this;
			}

			FSlotArguments& MinSize(TAttribute<float> InMinSize)
			{
				Slot->MinSizeValue = InMinSize;
				return *this;
			}

			FSlotArguments& SizeRule(TAttribute<ESizeRule> InSizeRule)
			{
				Slot->SizingRule = InSizeRule;
				return *this;
			}

			FSlotArguments& Resizable(TOptional<bool> bInIsResizable)
			{
				Slot->bIsResizable = bInIsResizable;
				return *this;
			}

			FSlotArguments& OnSlotResized(const FOnSlotResized& InDelegate)
			{
				Slot->OnSlotResizedHandler = InDelegate;
				return *this;
			}
		};

		float GetSizeValue() const
		{
			return SizeValue.Get();
		}

		float GetMinSize() const
		{
			return MinSizeValue.Get();
		}

		ESizeRule GetSizingRule() const
		{
			return SizingRule.Get();
		}

		void SetSizeValue(TAttribute<float> InValue)
		{
			SizeValue = InValue;
		}

	private:
		/* An unconfigured slot asks for a fraction of the parent with value 1 and no minimum, so
		   slots left at their defaults have equal weight. Values are relative weights: 1 and 3 ask
		   for a quarter and three quarters before minimums are applied. */
		TAttribute<ESizeRule> SizingRule = FractionOfParent;
		TAttribute<float> SizeValue = 1.0f;
		TAttribute<float> MinSizeValue = 0.0f;
		/* Unset is a third state besides true and false, so a slot that never chose can be told
		   from one that refused resizing. */
		TOptional<bool> bIsResizable;
		FOnSlotResized OnSlotResizedHandler;
	};

	static FSlot::FSlotArguments Slot()
	{
		return FSlot::FSlotArguments();
	}

	SLATE_BEGIN_ARGS(SSplitter)
		: _Orientation(Orient_Horizontal)
		, _PhysicalSplitterHandleSize(5.0f)
		, _HitDetectionSplitterHandleSize(5.0f)
		, _MinimumSlotHeight(20.0f)
	{
	}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
		SLATE_ARGUMENT(EOrientation, Orientation)
		SLATE_ARGUMENT(float, PhysicalSplitterHandleSize)
		SLATE_ARGUMENT(float, HitDetectionSplitterHandleSize)
		SLATE_ARGUMENT(float, MinimumSlotHeight)
	SLATE_END_ARGS()

	SSplitter()
		: Children(this)
	{
	}

	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override
	{
		return &Children;
	}

	/* The index must lie between 0 and the number of slots minus one. The reference is to the
	   stored slot, so SetSizeValue on it changes this splitter; do not keep it after the slot is
	   removed. */
	FSlot& SlotAt(int32 SlotIndex)
	{
		return Children[SlotIndex];
	}

	EOrientation GetOrientation() const
	{
		return Orientation;
	}

	/**
	 * Stand-in only: the widths the slots get in a splitter of the given length, as the engine lays
	 * them out: shared by value, then raised to each slot's minimum at the cost of the others.
	 */
	TArray<float> HostComputeSlotSizes(float TotalLength) const;

private:
	TPanelChildren<FSlot> Children;
	EOrientation Orientation = Orient_Horizontal;
	float PhysicalSplitterHandleSize = 5.0f;
};
