/*
 * Declares a button built on SBorder that adds click, press and release delegates to the frame.
 * The pressed flag and the reply of the last click are kept as state and can be read from outside.
 */
#pragma once

#include "Framework/SlateDelegates.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"

/* A forward declaration is enough because the style argument is only a pointer to the style. */
struct FButtonStyle;

/** A clickable button showing a text or any content. */
class SButton : public SBorder
{
public:
	/* The content padding is 4 at the sides and 2 above and below, unlike the even 2 of SBorder. */
	SLATE_BEGIN_ARGS(SButton)
		: _Content()
		, _ButtonStyle(nullptr)
		, _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _ContentPadding(FMargin(4.0f, 2.0f))
		, _Text()
		, _IsFocusable(true)
	{
	}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_EVENT(FOnClicked, OnClicked)
		SLATE_EVENT(FSimpleDelegate, OnPressed)
		SLATE_EVENT(FSimpleDelegate, OnReleased)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	SButton();

	void Construct(const FArguments& InArgs);

	void SetOnClicked(FOnClicked InOnClicked);
	bool IsPressed() const
	{
		return bIsPressed;
	}

	/** Runs the click as a user's press and release would. */
	void SimulateClick();

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual bool SupportsKeyboardFocus() const override;

	/** Stand-in only: the reply of the last click. */
	const FReply& HostGetLastClickReply() const
	{
		return LastClickReply;
	}

private:
	FReply ExecuteOnClick();

	/* Returns an FReply, whereas the press and release delegates return nothing. */
	FOnClicked OnClicked;
	FSimpleDelegate OnPressed;
	FSimpleDelegate OnReleased;
	bool bIsPressed = false;
	bool bIsFocusable = true;
	/* Reads as unhandled until a click has stored another reply. */
	FReply LastClickReply = FReply::Unhandled();
};
