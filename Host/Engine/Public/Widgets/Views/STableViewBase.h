#pragma once

#include "Containers/Array.h"
#include "Layout/Children.h"
#include "Widgets/SCompoundWidget.h"

/** The base of list widgets: holds the row widgets the list made and regenerates them on demand. */
class STableViewBase : public SCompoundWidget
{
public:
	/** Regenerates the rows from the items at the list's next tick. */
	virtual void RequestListRefresh();

	virtual FChildren* GetChildren() override;

protected:
	STableViewBase();

	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	/** Stand-in only: replaces the rows shown, in list order; they are the list's children. */
	void HostSetRowWidgets(TArray<TSharedRef<SWidget>>&& InRowWidgets);

	/** Whether the rows must be regenerated at the next tick; true until the first one. */
	bool bItemsNeedRefresh = true;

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
};
