#include "Widgets/Views/STableViewBase.h"

STableViewBase::STableViewBase()
	: RowChildren(this)
{
}

void STableViewBase::RequestListRefresh()
{
	bItemsNeedRefresh = true;
}

FChildren* STableViewBase::GetChildren()
{
	return &RowChildren;
}

FVector2D STableViewBase::ComputeDesiredSize(float) const
{
	FVector2D Result(0.0, 0.0);
	for (const TSharedRef<SWidget>& Row : RowChildren.Rows)
	{
		const FVector2D RowSize = Row->GetDesiredSize();
		Result = FVector2D(RowSize.X > Result.X ? RowSize.X : Result.X, Result.Y + RowSize.Y);
	}
	return Result;
}

void STableViewBase::HostSetRowWidgets(TArray<TSharedRef<SWidget>>&& InRowWidgets)
{
	RowChildren.Rows = MoveTemp(InRowWidgets);
}

int32 STableViewBase::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	int32 MaxLayer = LayerId;
	for (const TSharedRef<SWidget>& Row : RowChildren.Rows)
	{
		const int32 RowLayer = Row->Paint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bParentEnabled);
		MaxLayer = RowLayer > MaxLayer ? RowLayer : MaxLayer;
	}
	return MaxLayer;
}
