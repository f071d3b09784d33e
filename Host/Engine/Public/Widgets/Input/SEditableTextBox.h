#pragma once

#include "Fonts/SlateFontInfo.h"
#include "Framework/SlateDelegates.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"

/** A one-line text field in a frame. */
class SEditableTextBox : public SBorder
{
public:
	SLATE_BEGIN_ARGS(SEditableTextBox)
		: _Text()
		, _HintText()
		, _IsReadOnly(false)
		, _IsPassword(false)
		, _SelectAllTextWhenFocused(false)
		, _MinDesiredWidth(0.0f)
	{
	}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ATTRIBUTE(bool, IsPassword)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
	SLATE_END_ARGS()

	SEditableTextBox();

	void Construct(const FArguments& InArgs);

	void SetText(const TAttribute<FText>& InNewText);
	FText GetText() const;
	void SetHintText(const TAttribute<FText>& InHintText);
	FText GetHintText() const;
	void SetIsReadOnly(TAttribute<bool> InIsReadOnly);
	bool IsReadOnly() const;

	/**
	 * Stand-in only: a user types the whole text at once (replacing what is there). A read-only box
	 * ignores it. Returns whether the text changed.
	 */
	virtual bool HostTypeText(const FText& InText);

	/** Stand-in only: a user presses Enter or leaves the box. */
	virtual void HostCommitText(ETextCommit::Type InCommitType);

protected:
	/** Reports a change of the text; the search box overrides it to delay the report. */
	virtual void HandleTextChanged(const FText& InText);

	FOnTextChanged OnTextChanged;
	FOnTextCommitted OnTextCommitted;

private:
	TAttribute<FText> Text;
	TAttribute<FText> HintText;
	TAttribute<bool> ReadOnly;
	FText EditedText;
};
