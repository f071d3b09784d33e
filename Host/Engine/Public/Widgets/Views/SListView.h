/*
 * Shows a window onto an external item array and tracks which items are selected. Construct only
 * stores the delegates and the array's address; rows are made when the base view calls
 * ReGenerateItems, which walks from the scroll offset, reuses rows by item and returns the offset
 * and lengths it worked out. Two maps link items and rows in both directions and are rebuilt on
 * each pass. Selection is stored by item rather than by row, so it survives scrolling; the
 * Private_ methods change it silently, and a separate call reports the result.
 */
#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Views/ITypedTableView.h"
#include "Framework/Views/TableViewTypeTraits.h"
#include "Math/UnrealMathUtility.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"

/**
 * A list of rows over an array of items that the list reads where it lives. When the list ticks
 * after a refresh was requested or it was scrolled (and at its first tick), OnGenerateRow makes rows
 * for the items in view only; an item that already has a row keeps it, and rows of items that left
 * the view are released (SListView::ReGenerateItems).
 */
template<typename ItemType>
class SListView : public STableViewBase, public ITypedTableView<ItemType>
{
public:
	/* A form of the item type that can be null, so the selection handler can be told that nothing
	   is selected. */
	typedef typename TListTypeTraits<ItemType>::NullableType NullableItemType;
	typedef typename TSlateDelegates<ItemType>::FOnGenerateRow FOnGenerateRow;
	typedef typename TSlateDelegates<NullableItemType>::FOnSelectionChanged FOnSelectionChanged;

	SLATE_BEGIN_ARGS(SListView<ItemType>)
		: _OnGenerateRow()
		, _ListItemsSource(nullptr)
		, _OnSelectionChanged()
		, _SelectionMode(ESelectionMode::Multi)
	{
	}
		SLATE_EVENT(FOnGenerateRow, OnGenerateRow)
		SLATE_ARGUMENT(const TArray<ItemType>*, ListItemsSource)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
		SLATE_ATTRIBUTE(ESelectionMode::Type, SelectionMode)
	SLATE_END_ARGS()

	SListView()
	{
	}

	void Construct(const FArguments& InArgs)
	{
		OnGenerateRow = InArgs._OnGenerateRow;
		/* Only the address is kept, so the array must outlive the list or its use. Null is allowed
		   and counts as an empty list. */
		ItemsSource = InArgs._ListItemsSource;
		OnSelectionChanged = InArgs._OnSelectionChanged;
		SelectionMode = InArgs._SelectionMode;
	}

	/** Drops selected items that are no longer listed and reports the change if there was one (SListView::UpdateSelectionSet). */
	virtual void UpdateSelectionSet() override
	{
		const int32 NumSelectedBefore = SelectedItems.Num();
		if (NumSelectedBefore == 0)
		{
			return;
		}
		/* Built in list order, with AddUnique guarding against an item listed twice. For selection
		   C, A, X and items A, B, C it becomes A, C; since 2 differs from 3, it replaces the
		   selection and the handler gets A. */
		TArray<ItemType> StillListed;
		if (ItemsSource)
		{
			for (const ItemType& Item : *ItemsSource)
			{
				if (SelectedItems.Contains(Item))
				{
					StillListed.AddUnique(Item);
				}
			}
		}
		/* Comparing counts is enough: StillListed is a subset of the selection and neither holds
		   duplicates, so equal counts mean equal sets. The old array and its order are then kept. */
		if (StillListed.Num() != NumSelectedBefore)
		{
			SelectedItems = MoveTemp(StillListed);
			Private_SignalSelectionChanged(ESelectInfo::Direct);
		}
	}

	virtual TArray<ItemType> GetSelectedItems() const override
	{
		return SelectedItems;
	}

	int32 GetSelectedItems(TArray<ItemType>& SelectedItemArray) const
	{
		SelectedItemArray = SelectedItems;
		return SelectedItems.Num();
	}

	int32 GetNumItemsSelected() const
	{
		return SelectedItems.Num();
	}

	bool IsItemSelected(const ItemType& InItem) const
	{
		return Private_IsItemSelected(InItem);
	}

	/** Selects this one item and reports it, also when it was already selected. */
	void SetSelection(ItemType SoleSelectedItem, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		if (SelectionMode.Get() == ESelectionMode::None)
		{
			return;
		}
		/* The item was passed by value, so emptying the array cannot destroy it even if the caller
		   took it from this selection. One signal follows after both changes, so handlers never
		   see the empty state in between. */
		SelectedItems.Empty();
		Private_SetItemSelection(SoleSelectedItem, true, SelectInfo != ESelectInfo::Direct);
		Private_SignalSelectionChanged(SelectInfo);
	}

	/** Empties the selection and reports it; does nothing when nothing is selected. */
	void ClearSelection()
	{
		if (SelectionMode.Get() == ESelectionMode::None || SelectedItems.Num() == 0)
		{
			return;
		}
		Private_ClearSelection();
		Private_SignalSelectionChanged(ESelectInfo::Direct);
	}

	/* Changes the set without checking the selection mode or reporting. Callers clear first when
	   they want a sole selection, and signal once when they are done. */
	virtual void Private_SetItemSelection(ItemType TheItem, bool bShouldBeSelected, bool bWasUserDirected = false) override
	{
		(void)bWasUserDirected;
		if (bShouldBeSelected)
		{
			SelectedItems.AddUnique(TheItem);
		}
		else
		{
			SelectedItems.Remove(TheItem);
		}
	}

	virtual void Private_ClearSelection() override
	{
		SelectedItems.Empty();
	}

	virtual void Private_SignalSelectionChanged(ESelectInfo::Type SelectInfo) override
	{
		if (SelectionMode.Get() == ESelectionMode::None)
		{
			return;
		}
		/* Passes on the first selected item, or null when there is none. With several selected, a
		   handler must call GetSelectedItems to see the rest. */
		const NullableItemType SelectedItem = SelectedItems.Num() > 0 ? NullableItemType(SelectedItems[0]) : TListTypeTraits<ItemType>::MakeNullPtr();
		OnSelectionChanged.ExecuteIfBound(SelectedItem, SelectInfo);
	}

	virtual const ItemType* Private_ItemFromWidget(const ITableRow* TheWidget) const override
	{
		/* Null when the row is not among those generated in the last pass. The pointer is into the
		   map, so it must not be kept across the next ReGenerateItems. */
		return RowToItem.Find(TheWidget);
	}

	virtual bool Private_IsItemSelected(const ItemType& InItem) const override
	{
		return SelectedItems.Contains(InItem);
	}

	virtual ESelectionMode::Type Private_GetSelectionMode() const override
	{
		return SelectionMode.Get();
	}

protected:
	virtual int32 GetNumItemsBeingObserved() const override
	{
		return ItemsSource ? ItemsSource->Num() : 0;
	}

	/**
	 * Rows from the item at the scroll offset down until the view's height is filled; at the end of
	 * the items, rows above are added until it is filled (SListView::ReGenerateItems).
	 */
	virtual FReGenerateResults ReGenerateItems(const FGeometry& MyGeometry) override
	{
		ClearWidgets();
		/* Holding the old rows in a local map keeps them alive while the pass runs. Those not
		   taken over are released when it goes out of scope, also on the early return below. */
		TMap<ItemType, TSharedPtr<ITableRow>> PreviousItemToRow = MoveTemp(ItemToRow);
		ItemToRow.Reset();
		RowToItem.Reset();
		FirstRowIndex = 0;

		const int32 NumItems = GetNumItemsBeingObserved();
		if (NumItems == 0 || !OnGenerateRow.IsBound())
		{
			return FReGenerateResults(0.0, 0.0, 0.0, false);
		}

		const double ViewLength = MyGeometry.GetLocalSize().Y;
		/* The offset counts items, not pixels: 2.25 starts at item 2 with a quarter of it scrolled
		   out. The clamp covers a list that shrank, so offset 12 with 10 items starts at item 9. */
		const int32 StartIndex = FMath::Clamp((int32)FMath::FloorToDouble(CurrentScrollOffset), 0, NumItems - 1);
		FirstRowIndex = StartIndex;
		double ItemsInView = 0.0;
		double LengthGeneratedSoFar = 0.0;
		double ViewLengthUsedSoFar = 0.0;
		double FirstItemLength = 0.0;
		bool bHasFilledAvailableArea = false;
		bool bAtEndOfList = false;

		/* With offset 2.25, rows of 20 and a view of 100, item 2 shows 15, items 3 to 6 bring the
		   used length to 95, and item 7 adds 5 / 20 = 0.25. That makes 0.75 + 4 + 0.25 = 5 items
		   in view, from six rows with a generated length of 120. */
		for (int32 ItemIndex = StartIndex; !bHasFilledAvailableArea && ItemIndex < NumItems; ++ItemIndex)
		{
			const double ItemLength = GenerateWidgetForItem((*ItemsSource)[ItemIndex], ItemIndex, StartIndex, PreviousItemToRow);
			const bool bIsFirstItem = ItemIndex == StartIndex;
			if (bIsFirstItem)
			{
				FirstItemLength = ItemLength;
				const double FractionScrolledIntoView = 1.0 - (CurrentScrollOffset - FMath::FloorToDouble(CurrentScrollOffset));
				const double LengthScrolledIntoView = ItemLength * FractionScrolledIntoView;
				/* The check for a positive length avoids dividing by zero when the first row is
				   not visible and so has height 0. */
				ItemsInView += LengthScrolledIntoView > 0.0 ? FMath::Min(ViewLength / LengthScrolledIntoView, FractionScrolledIntoView) : FractionScrolledIntoView;
			}
			else if (ViewLengthUsedSoFar + ItemLength > ViewLength)
			{
				ItemsInView += (ViewLength - ViewLengthUsedSoFar) / ItemLength;
			}
			else
			{
				ItemsInView += 1.0;
			}
			LengthGeneratedSoFar += ItemLength;
			/* For the first item ItemsInView still holds just that item's share, so the product is
			   its visible height. Generated length counts whole rows, while used length leaves out
			   the part scrolled off. */
			ViewLengthUsedSoFar += bIsFirstItem ? ItemLength * ItemsInView : ItemLength;
			bAtEndOfList = ItemIndex >= NumItems - 1;
			/* Later rows must pass the view's end by 0.001, so an exact fit does not count as
			   filled. Five rows of 20 in a view of 100 cause a sixth to be made, which adds 0 to
			   the items in view. */
			bHasFilledAvailableArea = bIsFirstItem && ViewLengthUsedSoFar >= ViewLength ? true : ViewLengthUsedSoFar >= ViewLength + 0.001;
		}

		if (bAtEndOfList && !bHasFilledAvailableArea)
		{
			/* The starting guess covers the case where the first row's hidden part is enough to
			   fill the view. Ten rows of 20, view 90 and offset 5.9 give 5 + (100 - 90) / 20 =
			   5.5. */
			double NewScrollOffset = FirstItemLength > 0.0 ? (double)StartIndex + (LengthGeneratedSoFar - ViewLength) / FirstItemLength : (double)StartIndex;
			for (int32 ItemIndex = StartIndex - 1; LengthGeneratedSoFar < ViewLength && ItemIndex >= 0; --ItemIndex)
			{
				const double ItemLength = GenerateWidgetForItem((*ItemsSource)[ItemIndex], ItemIndex, StartIndex, PreviousItemToRow);
				FirstRowIndex = ItemIndex;
				if (LengthGeneratedSoFar + ItemLength > ViewLength && ItemLength > 0.0)
				{
					/* The topmost row may fit only in part, and the offset then points inside it.
					   From offset 9 with the same rows and view, items 8 to 6 bring the length to
					   80 and item 5 to 100, so the offset becomes 5 + 10 / 20 = 5.5, leaving 4.5
					   items in view. */
					NewScrollOffset = (double)ItemIndex + (LengthGeneratedSoFar + ItemLength - ViewLength) / ItemLength;
				}
				LengthGeneratedSoFar += ItemLength;
			}
			return FReGenerateResults(NewScrollOffset, LengthGeneratedSoFar, (double)NumItems - NewScrollOffset, true);
		}
		return FReGenerateResults(CurrentScrollOffset, LengthGeneratedSoFar, ItemsInView, false);
	}

private:
	/** The item's row, kept from the last pass or made now, placed in the panel; returns its height. */
	double GenerateWidgetForItem(const ItemType& Item, int32 ItemIndex, int32 StartIndex, TMap<ItemType, TSharedPtr<ITableRow>>& PreviousItemToRow)
	{
		TSharedPtr<ITableRow> Row;
		if (TSharedPtr<ITableRow>* ExistingRow = PreviousItemToRow.Find(Item))
		{
			/* Moving the pointer out leaves a null entry, so the old map goes on owning just the
			   rows that were not reused. */
			Row = MoveTemp(*ExistingRow);
		}
		else
		{
			/* The delegate is known to be bound, since ReGenerateItems returns early otherwise.
			   AsShared needs the list to be owned by a shared pointer and yields an SWidget
			   reference, hence the cast. */
			Row = OnGenerateRow.Execute(Item, StaticCastSharedRef<STableViewBase>(AsShared()));
		}
		/* Set on reused rows too, because the item may have moved within the array since the last
		   pass. */
		Row->SetIndexInList(ItemIndex);
		const TSharedRef<SWidget> Widget = Row->AsWidget();
		/* Rows from the start index on are made in ascending order and appended. Rows above it are
		   made from the bottom up, so they are inserted instead to keep the panel in item order. */
		if (ItemIndex >= StartIndex)
		{
			AppendWidget(Widget);
		}
		else
		{
			InsertWidget(Widget);
		}
		/* Must come before the next line, which moves Row away and would leave Get() returning
		   null. */
		RowToItem.Add(Row.Get(), Item);
		ItemToRow.Add(Item, MoveTemp(Row));
		/* A row that is not visible takes no space, so the pass continues past it to fill the
		   view. */
		return Widget->GetVisibility().IsVisible() ? Widget->GetDesiredSize().Y : 0.0;
	}

	FOnGenerateRow OnGenerateRow;
	FOnSelectionChanged OnSelectionChanged;
	TAttribute<ESelectionMode::Type> SelectionMode;
	const TArray<ItemType>* ItemsSource = nullptr;
	/* Free of duplicates, since additions go through AddUnique. The first entry is the one
	   reported to the selection handler. */
	TArray<ItemType> SelectedItems;
	TMap<ItemType, TSharedPtr<ITableRow>> ItemToRow;
	/* The keys are raw pointers that own nothing. They stay valid because ItemToRow holds the same
	   rows, so both maps must be reset together. */
	TMap<const ITableRow*, ItemType> RowToItem;
};
