/*
 * Holds child widgets in slots and gathers the slots into panels. A declaration creates an
 * arguments object, which makes its slot at once; the chained setters write straight into that
 * slot and return the arguments, and TPanelChildren then takes the slot through StealSlot. Slots
 * are shared by reference and cannot be copied, so a pointer obtained while declaring still refers
 * to the slot that ends up in the panel.
 */
#pragma once

#include "Templates/SharedPointer.h"
#include "Layout/Children.h"
#include "Layout/Margin.h"
#include "Misc/Attribute.h"
#include "Types/SlateEnums.h"
#include "Widgets/SNullWidget.h"

class SWidget;

/** One place for a child widget. */
class FSlotBase
{
public:
	FSlotBase();
	virtual ~FSlotBase();

	/* A slot has one identity: panels and exposed pointers refer to the same object, so copying is
	   ruled out. */
	FSlotBase(const FSlotBase&) = delete;
	FSlotBase& operator=(const FSlotBase&) = delete;

	const TSharedRef<SWidget>& GetWidget() const
	{
		return Widget;
	}

	void AttachWidget(const TSharedRef<SWidget>& InWidget)
	{
		Widget = InWidget;
	}

	const TSharedPtr<SWidget> DetachWidget();

private:
	/* Never null, so the constructor has to supply a widget even for an empty slot. */
	TSharedRef<SWidget> Widget;
};

/** The arguments of a slot while it is being declared; they own the slot until a panel takes it. */
template<typename SlotType, typename ArgumentsType>
struct TSlotArgumentsBase
{
	TSlotArgumentsBase()
		: Slot(MakeShared<SlotType>())
	{
	}

	ArgumentsType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		Slot->AttachWidget(InChildWidget);
		return Me();
	}

	ArgumentsType& Expose(SlotType*& OutVarToInit)
	{
		/* Hands out a raw pointer that does not keep the slot alive; it dangles once the arguments
		   and the panel have both let go. */
		OutVarToInit = Slot.Get();
		return Me();
	}

	SlotType* GetSlot() const
	{
		return Slot.Get();
	}

	TSharedRef<SlotType> StealSlot()
	{
		/* The arguments keep their own reference as well, so the slot has two owners until they
		   are destroyed. */
		return Slot.ToSharedRef();
	}

protected:
	ArgumentsType& Me()
	{
		/* Valid only because ArgumentsType derives from this template; it lets base setters return
		   the full type, so calls can be chained in any order. */
		return static_cast<ArgumentsType&>(*this);
	}

	TSharedPtr<SlotType> Slot;
};

/** A slot with alignment and padding. */
class FBasicLayoutSlot : public FSlotBase
{
public:
	EHorizontalAlignment GetHorizontalAlignment() const
	{
		return HAlignment;
	}

	EVerticalAlignment GetVerticalAlignment() const
	{
		return VAlignment;
	}

	void SetHorizontalAlignment(EHorizontalAlignment InHAlignment)
	{
		HAlignment = InHAlignment;
	}

	void SetVerticalAlignment(EVerticalAlignment InVAlignment)
	{
		VAlignment = InVAlignment;
	}

	const FMargin& GetPadding() const
	{
		/* Reads the attribute on each call, so a bound padding can differ from one call to the
		   next. */
		return SlotPadding.Get();
	}

	void SetPadding(TAttribute<FMargin> InPadding)
	{
		SlotPadding = InPadding;
	}

private:
	EHorizontalAlignment HAlignment = HAlign_Fill;
	EVerticalAlignment VAlignment = VAlign_Fill;
	TAttribute<FMargin> SlotPadding = FMargin();
};

/** Alignment and padding setters shared by the slot arguments of the layout panels. */
template<typename SlotType, typename ArgumentsType>
struct TBasicLayoutSlotArguments : public TSlotArgumentsBase<SlotType, ArgumentsType>
{
	ArgumentsType& HAlign(EHorizontalAlignment InHAlignment)
	{
		this->Slot->SetHorizontalAlignment(InHAlignment);
		return this->Me();
	}

	ArgumentsType& VAlign(EVerticalAlignment InVAlignment)
	{
		this->Slot->SetVerticalAlignment(InVAlignment);
		return this->Me();
	}

	ArgumentsType& Padding(TAttribute<FMargin> InPadding)
	{
		this->Slot->SetPadding(InPadding);
		return this->Me();
	}

	ArgumentsType& Padding(float Uniform)
	{
		return Padding(TAttribute<FMargin>(FMargin(Uniform)));
	}

	ArgumentsType& Padding(float Horizontal, float Vertical)
	{
		/* Padding(4, 2) gives 4 on the left and right, 2 on the top and bottom. */
		return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical)));
	}

	ArgumentsType& Padding(float Left, float Top, float Right, float Bottom)
	{
		return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom)));
	}
};

/** The children of a panel: an ordered list of slots. */
template<typename SlotType>
class TPanelChildren : public FChildren
{
public:
	explicit TPanelChildren(SWidget* InOwner)
		: FChildren(InOwner)
	{
	}

	virtual int32 Num() const override
	{
		return Slots.Num();
	}

	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override
	{
		/* No range check of its own: Index must lie in 0 to Num() - 1. */
		return Slots[Index]->GetWidget();
	}

	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override
	{
		return Slots[Index]->GetWidget();
	}

	SlotType& operator[](int32 Index)
	{
		return *Slots[Index];
	}

	const SlotType& operator[](int32 Index) const
	{
		return *Slots[Index];
	}

	template<typename ArgumentsType>
	void AddSlot(ArgumentsType&& InArgs)
	{
		Slots.Add(InArgs.StealSlot());
	}

	template<typename ArgumentsType>
	void AddSlots(TArray<ArgumentsType>&& InArgs)
	{
		for (ArgumentsType& Arg : InArgs)
		{
			Slots.Add(Arg.StealSlot());
		}
		/* Destroys the arguments, which drops their references and leaves the panel as owner of
		   the slots. */
		InArgs.Empty();
	}

	void RemoveAt(int32 Index)
	{
		/* Later slots move down by one, so indices held past this one go stale. */
		Slots.RemoveAt(Index);
	}

	void Empty()
	{
		Slots.Empty();
	}

private:
	TArray<TSharedRef<SlotType>> Slots;
};
