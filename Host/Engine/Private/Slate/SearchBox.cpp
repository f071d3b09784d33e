/*
 * Wraps an editable text box so that change notices can be held back while the user types. A
 * delayed change sets bChangePending and a time stamp; Tick sends the notice once the delay has
 * passed, and a commit sends it at once.
 */
#include "Widgets/Input/SSearchBox.h"

#include "Framework/Application/SlateApplication.h"

void SSearchBox::Construct(const FArguments& InArgs)
{
	OnTextChangedDelegate = InArgs._OnTextChanged;
	OnTextCommittedDelegate = InArgs._OnTextCommitted;
	DelayChangeNotificationsWhileTyping = InArgs._DelayChangeNotificationsWhileTyping;
	DelayChangeNotificationsWhileTypingSeconds = InArgs._DelayChangeNotificationsWhileTypingSeconds;

	SEditableTextBox::Construct(SEditableTextBox::FArguments()
		.Text(InArgs._InitialText)
		.HintText(InArgs._HintText)
		.SelectAllTextWhenFocused(InArgs._SelectAllTextWhenFocused)
		.MinDesiredWidth(InArgs._MinDesiredWidth)
		.OnTextCommitted(this, &SSearchBox::HandleTextCommitted));
}

// With the fallback delay of 0.25, changes at 10.0 and 10.2 give one notice, at the first tick
// from 10.45 on, because the second change moved LastTypedTime.
void SSearchBox::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SEditableTextBox::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);

	// The engine's timer: the change goes out once the delay has passed since the last keystroke.
	if (bChangePending && InCurrentTime - LastTypedTime >= DelayChangeNotificationsWhileTypingSeconds.Get(0.25f))
	{
		bChangePending = false;
		OnTextChangedDelegate.ExecuteIfBound(GetText());
	}
}

void SSearchBox::HandleTextChanged(const FText& InText)
{
	if (DelayChangeNotificationsWhileTyping.Get(true))
	{
		bChangePending = true;
		LastTypedTime = FSlateApplication::IsInitialized() ? FSlateApplication::Get().HostGetCurrentTime() : 0.0;
		return;
	}
	OnTextChangedDelegate.ExecuteIfBound(InText);
}

void SSearchBox::HandleTextCommitted(const FText& NewText, ETextCommit::Type CommitType)
{
	// A pending change goes out before the commit, and clearing the flag stops Tick from sending
	// it again.
	if (bChangePending)
	{
		bChangePending = false;
		OnTextChangedDelegate.ExecuteIfBound(NewText);
	}
	OnTextCommittedDelegate.ExecuteIfBound(NewText, CommitType);
}
