#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Views/ITypedTableView.h"
#include "Framework/Views/TableViewTypeTraits.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"

/**
 * A list of rows over an array of items that the list reads where it lives. Rows are made by
 * OnGenerateRow when the list ticks after a refresh was requested (and at its first tick); an item
 * that already has a row keeps it.
 */
template<typename ItemType>
class SListView : public STableViewBase, public ITypedTableView<ItemType>
{
public:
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
		ItemsSource = InArgs._ListItemsSource;
		OnSelectionChanged = InArgs._OnSelectionChanged;
		SelectionMode = InArgs._SelectionMode;
	}

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override
	{
		STableViewBase::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);
		if (bItemsNeedRefresh)
		{
			bItemsNeedRefresh = false;
			RegenerateRows();
			UpdateSelectionSet();
		}
	}

	/** Drops selected items that are no longer listed and reports the change if there was one. */
	virtual void UpdateSelectionSet()
	{
		const int32 NumSelectedBefore = SelectedItems.Num();
		if (NumSelectedBefore == 0)
		{
			return;
		}
		SelectedItems.RemoveAll([this](const ItemType& Item) { return !ItemToRow.Contains(Item); });
		if (SelectedItems.Num() != NumSelectedBefore)
		{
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
		const NullableItemType SelectedItem = SelectedItems.Num() > 0 ? NullableItemType(SelectedItems[0]) : TListTypeTraits<ItemType>::MakeNullPtr();
		OnSelectionChanged.ExecuteIfBound(SelectedItem, SelectInfo);
	}

	virtual const ItemType* Private_ItemFromWidget(const ITableRow* TheWidget) const override
	{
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

private:
	/** One row per item of the source, in its order; items that already had a row keep it. */
	void RegenerateRows()
	{
		TMap<ItemType, TSharedPtr<ITableRow>> NewItemToRow;
		TMap<const ITableRow*, ItemType> NewRowToItem;
		TArray<TSharedRef<SWidget>> RowWidgets;
		if (ItemsSource && OnGenerateRow.IsBound())
		{
			const TSharedRef<STableViewBase> Self = StaticCastSharedRef<STableViewBase>(AsShared());
			RowWidgets.Reserve(ItemsSource->Num());
			for (const ItemType& Item : *ItemsSource)
			{
				TSharedPtr<ITableRow> Row;
				if (const TSharedPtr<ITableRow>* ExistingRow = ItemToRow.Find(Item))
				{
					Row = *ExistingRow;
				}
				else
				{
					Row = OnGenerateRow.Execute(Item, Self);
				}
				Row->SetIndexInList(RowWidgets.Num());
				RowWidgets.Add(Row->AsWidget());
				NewRowToItem.Add(Row.Get(), Item);
				NewItemToRow.Add(Item, MoveTemp(Row));
			}
		}
		ItemToRow = MoveTemp(NewItemToRow);
		RowToItem = MoveTemp(NewRowToItem);
		HostSetRowWidgets(MoveTemp(RowWidgets));
	}

	FOnGenerateRow OnGenerateRow;
	FOnSelectionChanged OnSelectionChanged;
	TAttribute<ESelectionMode::Type> SelectionMode;
	const TArray<ItemType>* ItemsSource = nullptr;
	TArray<ItemType> SelectedItems;
	TMap<ItemType, TSharedPtr<ITableRow>> ItemToRow;
	TMap<const ITableRow*, ItemType> RowToItem;
};
