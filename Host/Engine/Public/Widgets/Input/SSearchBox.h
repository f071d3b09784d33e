#pragma once

#include "Framework/SlateDelegates.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SEditableTextBox.h"

/**
 * A text box for searching. By default it reports a change of its text only once the user has
 * paused typing for a moment; a commit (Enter) reports a pending change at once.
 */
class SSearchBox : public SEditableTextBox
{
public:
	SLATE_BEGIN_ARGS(SSearchBox)
		: _HintText(FText::FromString(TEXT("Search")))
		, _InitialText()
		, _SelectAllTextWhenFocused(true)
		, _MinDesiredWidth(0.0f)
		, _DelayChangeNotificationsWhileTyping(true)
		, _DelayChangeNotificationsWhileTypingSeconds(0.25f)
	{
	}
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ATTRIBUTE(FText, InitialText)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_ATTRIBUTE(bool, DelayChangeNotificationsWhileTyping)
		SLATE_ATTRIBUTE(float, DelayChangeNotificationsWhileTypingSeconds)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;

protected:
	virtual void HandleTextChanged(const FText& InText) override;

private:
	void HandleTextCommitted(const FText& NewText, ETextCommit::Type CommitType);

	FOnTextChanged OnTextChangedDelegate;
	FOnTextCommitted OnTextCommittedDelegate;
	TAttribute<bool> DelayChangeNotificationsWhileTyping;
	TAttribute<float> DelayChangeNotificationsWhileTypingSeconds;

	/** A change not yet reported, and the application time of the last keystroke. */
	bool bChangePending = false;
	double LastTypedTime = 0.0;
};
