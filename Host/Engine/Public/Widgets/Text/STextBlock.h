/*
 * Shows a piece of text whose content and look are attributes. The arguments carry the initial
 * values to Construct and the setters take attributes as well, so each can be fixed or bound to a
 * getter at either point. As a leaf widget it has no children and supplies its own size and
 * painting.
 */
#pragma once

#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

/** A piece of text. */
class STextBlock : public SLeafWidget
{
public:
	/* UseForeground makes the text take the foreground colour in effect where it is drawn instead
	   of a fixed one. Font and margin get no default here, so they stay unset unless the caller
	   gives them. */
	SLATE_BEGIN_ARGS(STextBlock)
		: _Text()
		, _ColorAndOpacity(FSlateColor::UseForeground())
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _Justification(ETextJustify::Left)
		, _MinDesiredWidth(0.0f)
	{
	}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(ETextJustify, Justification)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ATTRIBUTE(FText, HighlightText)
	SLATE_END_ARGS()

	STextBlock();

	void Construct(const FArguments& InArgs);

	const FText& GetText() const
	{
		/* The reference is to the value cached inside the attribute. With a bound text, a later
		   read can overwrite it, so copy the text if it must last beyond the next call or the
		   widget's life. */
		return BoundText.Get();
	}

	/* Accepts a fixed text or a binding and takes the place of the previous one, so passing plain
	   text ends an earlier binding. */
	void SetText(TAttribute<FText> InText);
	void SetFont(TAttribute<FSlateFontInfo> InFont);
	void SetMargin(TAttribute<FMargin> InMargin);
	void SetAutoWrapText(TAttribute<bool> InAutoWrapText);
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity);

	FSlateFontInfo GetFont() const;

	/** Stand-in only: what a test checks of the text's look. */
	bool HostGetAutoWrapText() const { return AutoWrapText.Get(); }
	/* The margin may be unset, so a default margin is passed as the fallback. */
	FMargin HostGetMargin() const { return Margin.Get(FMargin()); }
	/* True for a bound font as well as a fixed one; the getter is not evaluated. */
	bool HostHasFont() const { return Font.IsSet(); }
	FSlateColor HostGetColorAndOpacity() const { return ColorAndOpacity.Get(); }

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	TAttribute<FText> BoundText;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<bool> AutoWrapText;
	TAttribute<FMargin> Margin;
};
