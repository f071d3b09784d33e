/*
 * Keeps the scroll offset and the row widgets of a list, and rebuilds the rows lazily. Setters
 * only record the wanted offset and raise bItemsNeedRefresh; the next Tick calls ReGenerateItems
 * and corrects the offset from its result. Painting and measuring use whatever rows the last pass
 * left in RowChildren.
 */
#include "Widgets/Views/STableViewBase.h"

STableViewBase::STableViewBase()
	: RowChildren(this)
{
}

void STableViewBase::RequestListRefresh()
{
	bItemsNeedRefresh = true;
}

void STableViewBase::ScrollToTop()
{
	SetScrollOffset(0.0f);
}

void STableViewBase::ScrollToBottom()
{
	// The generation pass backfills from the end and settles the offset there.
	SetScrollOffset((float)GetNumItemsBeingObserved());
}

float STableViewBase::GetScrollOffset() const
{
	return (float)DesiredScrollOffset;
}

void STableViewBase::SetScrollOffset(const float InScrollOffset)
{
	// Only the lower end is clamped here. An offset past the end is accepted and corrected in
	// Tick.
	const double ValidatedOffset = InScrollOffset > 0.0f ? (double)InScrollOffset : 0.0;
	if (DesiredScrollOffset != ValidatedOffset)
	{
		DesiredScrollOffset = ValidatedOffset;
		bItemsNeedRefresh = true;
	}
}

int32 STableViewBase::GetNumGeneratedChildren() const
{
	return RowChildren.Rows.Num();
}

bool STableViewBase::IsRightClickScrolling() const
{
	return false;
}

// Follows STableViewBase::Tick: regenerate on a refresh request or a new size, then settle the offset.
void STableViewBase::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SCompoundWidget::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);
	const float Height = AllottedGeometry.GetLocalSize().Y;
	if (!bItemsNeedRefresh && Height == LastViewHeight)
	{
		return;
	}
	LastViewHeight = Height;
	CurrentScrollOffset = DesiredScrollOffset;

	const FReGenerateResults Results = ReGenerateItems(AllottedGeometry);
	if (Results.ExactNumLinesOnScreen >= (double)GetNumItemsBeingObserved())
	{
		// Every item fits: no scrolling.
		CurrentScrollOffset = DesiredScrollOffset = 0.0;
	}
	else if (Results.bGeneratedPastLastItem)
	{
		// With 100 items, ScrollToBottom asks for offset 100; if generation settles on 90, both
		// offsets become 90, so GetScrollOffset reports the real position afterwards.
		CurrentScrollOffset = DesiredScrollOffset = Results.NewScrollOffset > 0.0 ? Results.NewScrollOffset : 0.0;
	}

	UpdateSelectionSet();
	// Cleared last, so a refresh requested during this pass counts as served by it.
	bItemsNeedRefresh = false;
}

FChildren* STableViewBase::GetChildren()
{
	return &RowChildren;
}

FVector2D STableViewBase::ComputeDesiredSize(float) const
{
	double Width = 0.0;
	for (const TSharedRef<SWidget>& Row : RowChildren.Rows)
	{
		const double RowWidth = Row->GetDesiredSize().X;
		// The widest row sets the width; the height is ViewHeight however many rows exist.
		Width = RowWidth > Width ? RowWidth : Width;
	}
	return FVector2D(Width, ViewHeight);
}

void STableViewBase::ClearWidgets()
{
	RowChildren.Rows.Reset();
}

void STableViewBase::AppendWidget(const TSharedRef<SWidget>& InWidget)
{
	RowChildren.Rows.Add(InWidget);
}

void STableViewBase::InsertWidget(const TSharedRef<SWidget>& InWidget)
{
	RowChildren.Rows.Insert(InWidget, 0);
}

int32 STableViewBase::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	int32 MaxLayer = LayerId;
	for (const TSharedRef<SWidget>& Row : RowChildren.Rows)
	{
		// Rows start on the same layer, and the highest layer any of them reached is returned.
		const int32 RowLayer = Row->Paint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bParentEnabled);
		MaxLayer = RowLayer > MaxLayer ? RowLayer : MaxLayer;
	}
	return MaxLayer;
}
