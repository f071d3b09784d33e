/*
 * Declares a frame around a single child, with settings for its brush, padding, alignment and
 * mouse handling. The child and its padding live in the inherited slot, while the brush is held in
 * an attribute of the border. Other widgets derive from it and can override how content is set and
 * how a mouse press is answered.
 */
#pragma once

#include "Input/Reply.h"
#include "Math/Vector2D.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

/* Handlers return an FReply, which tells Slate whether the event was handled. */
DECLARE_DELEGATE_RetVal_TwoParams(FReply, FPointerEventHandler, const FGeometry&, const FPointerEvent&);

/** A framed area with one child. */
class SBorder : public SCompoundWidget
{
public:
	/* White leaves colours untinted and a scale of 1 leaves sizes as they are, so a plain border
	   changes neither. */
	SLATE_BEGIN_ARGS(SBorder)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(2.0f))
		, _BorderImage(FCoreStyle::Get().GetBrush(TEXT("Border")))
		, _ContentScale(FVector2D(1.0, 1.0))
		, _DesiredSizeScale(FVector2D(1.0, 1.0))
		, _ColorAndOpacity(FLinearColor::White)
		, _BorderBackgroundColor(FLinearColor::White)
		, _ForegroundColor(FSlateColor::UseForeground())
		, _ShowEffectWhenDisabled(true)
		, _FlipForRightToLeftFlowDirection(false)
	{
	}
		/* Being the default slot, it is filled by the square brackets after SNew. */
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonUp)
		SLATE_EVENT(FPointerEventHandler, OnMouseMove)
		SLATE_EVENT(FPointerEventHandler, OnMouseDoubleClick)
		SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
		SLATE_ATTRIBUTE(FVector2D, ContentScale)
		SLATE_ATTRIBUTE(FVector2D, DesiredSizeScale)
		SLATE_ATTRIBUTE(FLinearColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(bool, ShowEffectWhenDisabled)
		SLATE_ARGUMENT(bool, FlipForRightToLeftFlowDirection)
	SLATE_END_ARGS()

	SBorder();

	void Construct(const FArguments& InArgs);

	virtual void SetContent(TSharedRef<SWidget> InContent);
	const TSharedRef<SWidget>& GetContent() const;
	void ClearContent();

	void SetBorderImage(TAttribute<const FSlateBrush*> InBorderImage);
	void SetPadding(TAttribute<FMargin> InPadding);
	void SetHAlign(EHorizontalAlignment HAlign);
	void SetVAlign(EVerticalAlignment VAlign);

	/** Stand-in only: the brush the border draws with. */
	const FSlateBrush* HostGetBorderImage() const
	{
		/* Evaluates the attribute on each call, so a bound brush can differ from one call to the
		   next. */
		return BorderImageAttribute.Get();
	}

	/** Stand-in only: the padding around the content. */
	FMargin HostGetPadding() const
	{
		return ChildSlot.GetPadding();
	}

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

private:
	/* Holds a raw pointer that does not keep the brush alive, so the brush must outlive its use
	   here. */
	TAttribute<const FSlateBrush*> BorderImageAttribute;
	FPointerEventHandler MouseButtonDownHandler;
};
