#pragma once

#include "Containers/Array.h"
#include "Layout/Children.h"
#include "Widgets/SCompoundWidget.h"

/**
 * The base of list widgets: holds the row widgets the list made for the items in view and
 * regenerates them when asked or scrolled (STableViewBase::Tick).
 */
class STableViewBase : public SCompoundWidget
{
public:
	/** Regenerates the rows from the items at the list's next tick. */
	virtual void RequestListRefresh();

	/** Scrolls the view to the top. */
	void ScrollToTop();

	/** Scrolls the view to the bottom. */
	void ScrollToBottom();

	/** The scroll offset of this view, in items. */
	float GetScrollOffset() const;

	/** Sets the scroll offset of this view, in items; the rows follow at the next tick. */
	void SetScrollOffset(const float InScrollOffset);

	/** The number of row widgets the list holds now. */
	int32 GetNumGeneratedChildren() const;

	/** Whether the user drags the view with the right mouse button; the stand-in has no such drag. */
	bool IsRightClickScrolling() const;

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

	virtual FChildren* GetChildren() override;

	/** Stand-in only: the list's place in its items of the first row it holds (0 when it holds none). */
	int32 HostGetFirstRowIndex() const
	{
		return FirstRowIndex;
	}

	/** Stand-in only: how many items the list shows rows for when scrolled through. */
	int32 HostGetNumItems() const
	{
		return GetNumItemsBeingObserved();
	}

	/** Stand-in only: the height the list is given by its parent's layout, in slate units. */
	void HostSetViewHeight(float InViewHeight)
	{
		ViewHeight = InViewHeight;
	}

protected:
	STableViewBase();

	/** What one generation pass found (STableViewBase::FReGenerateResults). */
	struct FReGenerateResults
	{
		FReGenerateResults(double InNewScrollOffset, double InLengthGenerated, double InItemsOnScreen, bool AtEndOfList)
			: NewScrollOffset(InNewScrollOffset)
			, LengthOfGeneratedItems(InLengthGenerated)
			, ExactNumLinesOnScreen(InItemsOnScreen)
			, bGeneratedPastLastItem(AtEndOfList)
		{
		}

		double NewScrollOffset = 0.0;
		double LengthOfGeneratedItems = 0.0;
		double ExactNumLinesOnScreen = 0.0;
		bool bGeneratedPastLastItem = false;
	};

	/** Makes or keeps the rows for the items in view, from the current scroll offset down. */
	virtual FReGenerateResults ReGenerateItems(const FGeometry& MyGeometry) = 0;

	/** Drops selected items that are no longer listed. */
	virtual void UpdateSelectionSet() = 0;

	virtual int32 GetNumItemsBeingObserved() const = 0;

	/**
	 * The list fills the height its parent gives it; the stand-in has no layout pass, so the list
	 * asks for the height of the library pane's list area and is ticked with it.
	 */
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	/** Removes every row widget from the list (before a generation pass adds those in view). */
	void ClearWidgets();

	/** Adds a row below the others. */
	void AppendWidget(const TSharedRef<SWidget>& InWidget);

	/** Adds a row above the others (backfilling when the end of the list is in view). */
	void InsertWidget(const TSharedRef<SWidget>& InWidget);

	/** Whether the rows must be regenerated at the next tick; true until the first one. */
	bool bItemsNeedRefresh = true;

	/** The offset the rows are generated from, in items. */
	double CurrentScrollOffset = 0.0;

	/** The offset asked for, in items. */
	double DesiredScrollOffset = 0.0;

	/** Set by the generation pass: the list's index of the first row widget. */
	int32 FirstRowIndex = 0;

private:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	/** Stand-in only: the rows as the widget's children. */
	class FHostRowChildren : public FChildren
	{
	public:
		explicit FHostRowChildren(SWidget* InOwner)
			: FChildren(InOwner)
		{
		}

		virtual int32 Num() const override
		{
			return Rows.Num();
		}

		virtual TSharedRef<SWidget> GetChildAt(int32 Index) override
		{
			return Rows[Index];
		}

		virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override
		{
			return Rows[Index];
		}

		TArray<TSharedRef<SWidget>> Rows;
	};

	FHostRowChildren RowChildren;

	/** The panel's height at the last generation; a change regenerates the rows. */
	float LastViewHeight = -1.0f;

	/**
	 * What the library pane leaves the list in a 1000-unit-high window, below the header, the pane's
	 * caption, buttons, boxes and count and above the import pane: about 27 rows of one text line.
	 */
	float ViewHeight = 600.0f;
};
