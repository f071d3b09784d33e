#pragma once

#include "Containers/Array.h"
#include "Framework/Views/TableViewTypeTraits.h"
#include "Types/SlateEnums.h"

class ITableRow;

namespace ESelectionMode
{
	enum Type
	{
		/** Nothing can be selected. */
		None,
		/** One item at a time. */
		Single,
		/** One item at a time; clicking it again clears it. */
		SingleToggle,
		/** Any number of items. */
		Multi
	};
}

/** What the rows of a list ask of their list. */
template<typename ItemType>
class ITypedTableView
{
public:
	typedef typename TListTypeTraits<ItemType>::NullableType NullableItemType;

	virtual ~ITypedTableView()
	{
	}

	virtual void Private_SetItemSelection(ItemType TheItem, bool bShouldBeSelected, bool bWasUserDirected = false) = 0;
	virtual void Private_ClearSelection() = 0;
	virtual void Private_SignalSelectionChanged(ESelectInfo::Type SelectInfo) = 0;
	virtual const ItemType* Private_ItemFromWidget(const ITableRow* TheWidget) const = 0;
	virtual bool Private_IsItemSelected(const ItemType& InItem) const = 0;
	virtual ESelectionMode::Type Private_GetSelectionMode() const = 0;
	virtual TArray<ItemType> GetSelectedItems() const = 0;
};
