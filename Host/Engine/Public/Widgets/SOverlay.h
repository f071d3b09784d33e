/*
 * Stacks slots in the same area, each with its own alignment, padding and order number. Slot()
 * starts a builder that already carries the order, and the finished slots reach Construct through
 * the arguments.
 */
#pragma once

#include "Misc/Optional.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

/** Children stacked on top of each other; later slots draw above earlier ones. */
class SOverlay : public SPanel
{
public:
	class FOverlaySlot : public FBasicLayoutSlot
	{
	public:
		struct FSlotArguments : public TBasicLayoutSlotArguments<FOverlaySlot, FSlotArguments>
		{
			FSlotArguments& ZOrder(int32 InZOrder)
			{
				Slot->HostZOrder = InZOrder;
				return *this;
			}
		};

		int32 GetZOrder() const
		{
			return HostZOrder;
		}

		int32 HostZOrder = 0;
	};

	static FOverlaySlot::FSlotArguments Slot(int32 ZOrder = 0)
	{
		FOverlaySlot::FSlotArguments Arguments;
		Arguments.ZOrder(ZOrder);
		/* A named local is returned by value, so the argument type must stay movable. A later
		   ZOrder call overwrites the number: Slot(5).ZOrder(2) ends with 2. */
		return Arguments;
	}

	SLATE_BEGIN_ARGS(SOverlay)
	{
		/* The overlay itself ignores mouse hits, so it does not block what lies behind it where no
		   child is hit. */
		_Visibility = EVisibility::SelfHitTestInvisible;
	}
		SLATE_SLOT_ARGUMENT(FOverlaySlot, Slots)
	SLATE_END_ARGS()

	SOverlay()
		: Children(this)
	{
	}

	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override
	{
		return &Children;
	}

	int32 GetNumWidgets() const
	{
		return Children.Num();
	}

	void ClearChildren()
	{
		Children.Empty();
	}

private:
	TPanelChildren<FOverlaySlot> Children;
};
