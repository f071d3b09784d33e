/*
 * Draws one box filled with a colour. Construct takes the attributes out of the arguments, and
 * layout and painting later read them through Get(), so a bound colour or size is asked for when
 * it is needed rather than fixed at construction.
 */
#pragma once

#include "Input/Reply.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SLeafWidget.h"

enum class EColorBlockAlphaDisplayMode : uint8
{
	Combined,
	Separate,
	Ignore
};

/** A swatch of one colour. */
class SColorBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SColorBlock)
		: _Color(FLinearColor::White)
		, _ColorIsHSV(false)
		, _ShowBackgroundForAlpha(false)
		, _UseSRGB(true)
		, _AlphaDisplayMode(EColorBlockAlphaDisplayMode::Combined)
		, _Size(FVector2D(16.0, 16.0))
	{
	}
		SLATE_ATTRIBUTE(FLinearColor, Color)
		SLATE_ATTRIBUTE(bool, ColorIsHSV)
		SLATE_ATTRIBUTE(bool, ShowBackgroundForAlpha)
		SLATE_ATTRIBUTE(bool, UseSRGB)
		SLATE_ATTRIBUTE(EColorBlockAlphaDisplayMode, AlphaDisplayMode)
		SLATE_ATTRIBUTE(FVector2D, Size)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		/* Copies the attributes themselves, not their current values, so a colour bound to a
		   getter stays bound once the arguments are gone. */
		Color = InArgs._Color;
		Size = InArgs._Size;
		UseSRGB = InArgs._UseSRGB;
	}

	/** Stand-in only: the colour the swatch shows now. */
	FLinearColor HostGetColor() const { return Color.Get(); }

	/** Stand-in only: whether the colour is bound to a getter rather than fixed. */
	bool HostIsColorBound() const { return Color.IsBound(); }

	bool HostGetUseSRGB() const { return UseSRGB.Get(); }

protected:
	/* The float argument has no influence: the result is the Size attribute, 16 by 16 unless the
	   declaration sets another. */
	virtual FVector2D ComputeDesiredSize(float) const override
	{
		return Size.Get();
	}

private:
	virtual int32 OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements, int32 LayerId,
		const FWidgetStyle&, bool) const override
	{
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), nullptr, ESlateDrawEffect::None, Color.Get());
		/* The box occupies just the incoming layer, so that number goes back unchanged as the
		   highest layer painted. */
		return LayerId;
	}

	TAttribute<FLinearColor> Color;
	TAttribute<FVector2D> Size;
	TAttribute<bool> UseSRGB;
};
