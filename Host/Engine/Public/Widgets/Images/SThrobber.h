/*
 * Keeps the piece count and animation flags given at construction and hands them back through its
 * getters.
 */
#pragma once

#include "Styling/CoreStyle.h"
#include "Styling/SlateBrush.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

/** A row of animated pieces that shows work is going on. */
class SThrobber : public SCompoundWidget
{
public:
	/* One bit per kind of motion, so sets combine with OR: VerticalAndOpacity is 1 | 4 = 5 and All
	   is 1 | 2 | 4 = 7. */
	enum EAnimation
	{
		Vertical = 0x1 << 0,
		Horizontal = 0x1 << 1,
		Opacity = 0x1 << 2,
		VerticalAndOpacity = Vertical | Opacity,
		All = Vertical | Horizontal | Opacity,
		None = 0x0
	};

	SLATE_BEGIN_ARGS(SThrobber)
		: _PieceImage(FCoreStyle::Get().GetBrush(TEXT("Throbber.Chunk")))
		, _NumPieces(3)
		, _Animate(SThrobber::All)
	{
	}
		SLATE_ARGUMENT(const FSlateBrush*, PieceImage)
		SLATE_ARGUMENT(int32, NumPieces)
		SLATE_ARGUMENT(EAnimation, Animate)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		NumPieces = InArgs._NumPieces;
		Animate = InArgs._Animate;
	}

	/** Stand-in only: the arguments as given. */
	int32 HostGetNumPieces() const { return NumPieces; }
	EAnimation HostGetAnimate() const { return Animate; }

private:
	/* Same defaults as the arguments, so the getters agree with them before Construct runs. */
	int32 NumPieces = 3;
	EAnimation Animate = All;
};
