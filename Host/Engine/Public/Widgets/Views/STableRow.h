#pragma once

#include "Framework/Views/ITypedTableView.h"
#include "Input/Events.h"
#include "InputCoreTypes.h"
#include "Layout/Margin.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"

template<typename ItemType> class SListView;

/**
 * One row of a list: a frame around the row's content. A left click selects the row's item alone
 * (when it was not selected already) and the list reports it as a mouse click when the button is
 * released; releasing the right button over a row that is not selected selects it alone and reports
 * it at once (STableRow::OnMouseButtonUp).
 */
template<typename ItemType>
class STableRow : public ITableRow, public SBorder
{
public:
	SLATE_BEGIN_ARGS(STableRow<ItemType>)
		: _Style(nullptr)
		, _Padding(FMargin(0.0f))
		, _ShowSelection(true)
		, _Content()
	{
	}
		SLATE_STYLE_ARGUMENT(FTableRowStyle, Style)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ARGUMENT(bool, ShowSelection)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTableView)
	{
		OwnerTablePtr = StaticCastSharedRef<SListView<ItemType>>(InOwnerTableView);
		bShowSelection = InArgs._ShowSelection;
		// A selected row shows the selection brush, as the engine's row style does.
		SBorder::Construct(SBorder::FArguments()
			.BorderImage_Lambda([this]()
			{
				return FCoreStyle::Get().GetBrush(bShowSelection && IsItemSelected() ? TEXT("TableView.Row.Selected") : TEXT("TableView.Row"));
			})
			.Padding(InArgs._Padding)
			[
				InArgs._Content.Widget
			]);
	}

	virtual void SetIndexInList(int32 InIndexInList) override
	{
		IndexInList = InIndexInList;
	}

	virtual bool IsItemSelected() const override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		if (!OwnerTable.IsValid())
		{
			return false;
		}
		const ItemType* MyItem = OwnerTable->Private_ItemFromWidget(this);
		return MyItem && OwnerTable->Private_IsItemSelected(*MyItem);
	}

	virtual TSharedRef<SWidget> AsWidget() override
	{
		return AsShared();
	}

	virtual TSharedPtr<SWidget> GetContent() override
	{
		return ChildSlot.GetWidget();
	}

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		(void)MyGeometry;
		bChangedSelectionOnMouseDown = false;
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !OwnerTable.IsValid())
		{
			return FReply::Unhandled();
		}
		if (OwnerTable->Private_GetSelectionMode() != ESelectionMode::None)
		{
			const ItemType* MyItem = OwnerTable->Private_ItemFromWidget(this);
			if (MyItem && !OwnerTable->Private_IsItemSelected(*MyItem))
			{
				// Copied first: clearing the selection may release the list's last other copy.
				const ItemType Item = *MyItem;
				OwnerTable->Private_ClearSelection();
				OwnerTable->Private_SetItemSelection(Item, true, true);
				bChangedSelectionOnMouseDown = true;
			}
		}
		return FReply::Handled();
	}

	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		(void)MyGeometry;
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		if (!OwnerTable.IsValid())
		{
			return FReply::Unhandled();
		}
		if (MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton)
		{
			if (bChangedSelectionOnMouseDown)
			{
				bChangedSelectionOnMouseDown = false;
				OwnerTable->Private_SignalSelectionChanged(ESelectInfo::OnMouseClick);
			}
			return FReply::Handled();
		}
		const TSharedPtr<SListView<ItemType>> OwnerList = StaticCastSharedPtr<SListView<ItemType>>(OwnerTable);
		if (MouseEvent.GetEffectingButton() == EKeys::RightMouseButton && !OwnerList->IsRightClickScrolling()
			&& OwnerTable->Private_GetSelectionMode() != ESelectionMode::None)
		{
			if (const ItemType* MyItem = OwnerTable->Private_ItemFromWidget(this))
			{
				if (!OwnerTable->Private_IsItemSelected(*MyItem))
				{
					const ItemType Item = *MyItem;
					OwnerTable->Private_ClearSelection();
					OwnerTable->Private_SetItemSelection(Item, true, true);
					OwnerTable->Private_SignalSelectionChanged(ESelectInfo::OnMouseClick);
				}
				return FReply::Handled();
			}
		}
		return FReply::Unhandled();
	}

	/** Stand-in only: the row's place in the list when it was last laid out. */
	int32 HostGetIndexInList() const
	{
		return IndexInList;
	}

protected:
	TWeakPtr<ITypedTableView<ItemType>> OwnerTablePtr;
	bool bShowSelection = true;
	bool bChangedSelectionOnMouseDown = false;
	int32 IndexInList = INDEX_NONE;
};
