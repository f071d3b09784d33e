/*
 * Defines the contract of a toast and the plain data that describes one. A caller fills an
 * FNotificationInfo with text or its own content widget, adds buttons and timings, and later
 * steers the toast through the abstract SNotificationItem. The info holds its texts and check box
 * state as attributes, so they can be bound to values that change after it was filled in.
 */
#pragma once

#include "Containers/Array.h"
#include "Delegates/Delegate.h"
#include "Framework/SlateDelegates.h"
#include "Internationalization/Text.h"
#include "Misc/Attribute.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateStructs.h"
#include "Widgets/SCompoundWidget.h"

class INotificationWidget;
class SWindow;
struct FSlateBrush;

/** One notification toast as the notification area shows it. */
class SNotificationItem : public SCompoundWidget
{
public:
	enum ECompletionState
	{
		CS_None,
		CS_Pending,
		CS_Success,
		CS_Fail,
	};

	/* Pure virtual, like the other two calls, so the concrete toast decides how a state looks and
	   how it fades out. Callers depend on this interface alone. */
	virtual void SetCompletionState(ECompletionState InCompletionState) = 0;

	virtual ECompletionState GetCompletionState() const = 0;

	virtual void ExpireAndFadeout() = 0;
};

/** A button of a notification; the stand-in keeps its label, tip and action. */
struct FNotificationButtonInfo
{
	FNotificationButtonInfo(const TAttribute<FText>& InText, const TAttribute<FText>& InToolTip, FSimpleDelegate InCallback,
		SNotificationItem::ECompletionState VisibleInState = SNotificationItem::CS_None)
		: Text(InText)
		, ToolTip(InToolTip)
		, Callback(InCallback)
	{
		(void)VisibleInState;
	}

	TAttribute<FText> Text;
	TAttribute<FText> ToolTip;
	FSimpleDelegate Callback;
};

/** What a notification shows and how long: a toast that fades in, waits, then fades out. */
struct FNotificationInfo
{
	FNotificationInfo(const FText& InText)
		: Text(InText)
	{
	}

	/* A custom widget brings its own look, so the throbber, the result icons and the large font,
	   which are on by default, are switched off here. Text stays unset. */
	FNotificationInfo(TSharedPtr<INotificationWidget> InContentWidget)
		: ContentWidget(InContentWidget)
		, bUseThrobber(false)
		, bUseSuccessFailIcons(false)
		, bUseLargeFont(false)
	{
	}

	/* A shared pointer, so the info keeps the widget alive; it is null when the info was built
	   from text. */
	TSharedPtr<INotificationWidget> ContentWidget;
	TAttribute<FText> Text;
	TAttribute<FText> SubText;
	TArray<FNotificationButtonInfo> ButtonDetails;
	/* A raw pointer that owns nothing, so the brush must outlive its use by the notification. */
	const FSlateBrush* Image = nullptr;

	/** Seconds. */
	float FadeInDuration = 0.5f;
	float FadeOutDuration = 2.0f;
	/* With the defaults the three phases add up to 0.5 + 1.0 + 2.0 = 3.5 seconds. */
	float ExpireDuration = 1.0f;

	bool bUseThrobber = true;
	bool bUseSuccessFailIcons = true;
	bool bUseLargeFont = true;
	FOptionalSize WidthOverride = 320.0f;
	bool bFireAndForget = true;

	TAttribute<ECheckBoxState> CheckBoxState = ECheckBoxState::Unchecked;
	FOnCheckStateChanged CheckBoxStateChanged;
	TAttribute<FText> CheckBoxText;
	FSimpleDelegate Hyperlink;
	TAttribute<FText> HyperlinkText = FText::FromString(TEXT("Show Log"));
	/* A strong reference: a stored copy of this info keeps the window object alive. */
	TSharedPtr<SWindow> ForWindow;
	bool bAllowThrottleWhenFrameRateIsLow = true;
};
