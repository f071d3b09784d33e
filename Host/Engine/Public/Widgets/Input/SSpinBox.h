/*
 * Holds a number that is changed by dragging, typing, turning the wheel or from code, and shows it
 * as text. All these paths end in CommitValue, which clamps to the value limits, stores the result
 * and picks the delegates to call. A drag has to run HostBeginDrag, HostDragTo and HostEndDrag in
 * that order, since the last two check the drag flag. If the value is bound to a getter, the box
 * never writes to it, so the owner must take new values from the delegates for the display to
 * follow.
 */
#pragma once

#include <cmath>
#include <cwchar>

#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "Misc/Attribute.h"
#include "Misc/CString.h"
#include "Misc/Optional.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Text/STextBlock.h"

/** A number the user drags to change, or types. */
template<typename NumericType>
class SSpinBox : public SCompoundWidget
{
public:
	DECLARE_DELEGATE_OneParam(FOnValueChanged, NumericType);
	DECLARE_DELEGATE_TwoParams(FOnValueCommitted, NumericType, ETextCommit::Type);

	SLATE_BEGIN_ARGS(SSpinBox)
		: _Value(0)
		, _MinFractionalDigits(1)
		, _MaxFractionalDigits(6)
		, _Delta(0)
		, _EnableWheel(true)
		, _MinDesiredWidth(0.0f)
	{
	}
		SLATE_ATTRIBUTE(NumericType, Value)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MinValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MaxValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MinSliderValue)
		SLATE_ATTRIBUTE(TOptional<NumericType>, MaxSliderValue)
		SLATE_ATTRIBUTE(TOptional<int32>, MinFractionalDigits)
		SLATE_ATTRIBUTE(TOptional<int32>, MaxFractionalDigits)
		SLATE_ATTRIBUTE(NumericType, Delta)
		SLATE_ARGUMENT(bool, EnableWheel)
		SLATE_EVENT(FOnValueChanged, OnValueChanged)
		SLATE_EVENT(FOnValueCommitted, OnValueCommitted)
		SLATE_EVENT(FSimpleDelegate, OnBeginSliderMovement)
		SLATE_EVENT(FOnValueChanged, OnEndSliderMovement)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		ValueAttribute = InArgs._Value;
		MinValue = InArgs._MinValue;
		MaxValue = InArgs._MaxValue;
		/* An unset slider limit takes over the matching value limit. The choice is made once here,
		   so a later SetMinValue or SetMaxValue leaves the drag range as it was. */
		MinSliderValue = InArgs._MinSliderValue.Get().IsSet() ? InArgs._MinSliderValue : InArgs._MinValue;
		MaxSliderValue = InArgs._MaxSliderValue.Get().IsSet() ? InArgs._MaxSliderValue : InArgs._MaxValue;
		MinFractionalDigits = InArgs._MinFractionalDigits;
		MaxFractionalDigits = InArgs._MaxFractionalDigits;
		Delta = InArgs._Delta;
		bEnableWheel = InArgs._EnableWheel;
		OnValueChanged = InArgs._OnValueChanged;
		OnValueCommitted = InArgs._OnValueCommitted;
		OnBeginSliderMovement = InArgs._OnBeginSliderMovement;
		OnEndSliderMovement = InArgs._OnEndSliderMovement;
		/* HostEndDrag snaps this value, so it must be filled even if a drag ends without a move. */
		InternalValue = ValueAttribute.Get();

		/* The text is computed from the current value whenever the block asks for it, so no code
		   has to push changes to it. */
		ChildSlot
		[
			SNew(STextBlock).Text_Lambda([this]() { return FText::FromString(HostGetDisplayedText()); })
		];
	}

	NumericType GetValue() const
	{
		return ValueAttribute.Get();
	}

	/** Sets the value from code: reported through OnValueChanged, not OnValueCommitted. */
	void SetValue(const TAttribute<NumericType>& InValueAttribute)
	{
		/* Replaces any earlier binding. CommitValue then overwrites a plain value with its clamped
		   form, but leaves a bound one alone. */
		ValueAttribute = InValueAttribute;
		CommitValue(ValueAttribute.Get(), ECommitMethod::CommittedViaCode, ETextCommit::Default);
	}

	/* The outer Get reads the attribute, the inner one unwraps the optional and falls back to a
	   huge bound if no limit is set. */
	NumericType GetMinValue() const { return MinValue.Get().Get(Lowest()); }
	NumericType GetMaxValue() const { return MaxValue.Get().Get(Highest()); }
	NumericType GetMinSliderValue() const { return MinSliderValue.Get().Get(Lowest()); }
	NumericType GetMaxSliderValue() const { return MaxSliderValue.Get().Get(Highest()); }
	void SetMinValue(const TAttribute<TOptional<NumericType>>& InMinValue) { MinValue = InMinValue; }
	void SetMaxValue(const TAttribute<TOptional<NumericType>>& InMaxValue) { MaxValue = InMaxValue; }
	void SetDelta(NumericType InDelta) { Delta = InDelta; }

	/** Stand-in only: the value as the box shows it, with its fractional digits. */
	FString HostGetDisplayedText() const
	{
		const int32 MaxDigits = MaxFractionalDigits.Get().Get(6);
		const int32 MinDigits = MinFractionalDigits.Get().Get(0);
		TCHAR Buffer[64];
		std::swprintf(Buffer, 64, TEXT("%.*f"), MaxDigits, static_cast<double>(GetValue()));
		FString Text(Buffer);
		int32 Digits = MaxDigits;
		/* Drops trailing zeros down to the minimum digits. With 1 and 6 digits, 2.5 prints as
		   2.500000 and ends as 2.5, while 3 ends as 3.0. Counting digits stops the loop at the
		   point, so the zero in 10 survives. */
		while (Digits > MinDigits && Text.EndsWith(TEXT("0")))
		{
			Text.LeftChopInline(1);
			--Digits;
		}
		/* With no fractional digits left, a bare point may remain, as in "3.", and is removed. */
		if (Digits == 0 && Text.EndsWith(TEXT(".")))
		{
			Text.LeftChopInline(1);
		}
		return Text;
	}

	/** Stand-in only: a user presses the box and starts dragging. */
	void HostBeginDrag()
	{
		bDragging = true;
		OnBeginSliderMovement.ExecuteIfBound();
	}

	/** Stand-in only: the drag reaches a value; each move commits "via spin" (OnValueChanged only), as in the engine. */
	void HostDragTo(NumericType InValue)
	{
		check(bDragging);
		/* Clamped to the slider limits here and to the value limits in CommitValue. With a slider
		   range of 0 to 10 and a maximum of 5, a drag to 8 stores 5. */
		CommitValue(Clamp(InValue, GetMinSliderValue(), GetMaxSliderValue()), ECommitMethod::CommittedViaSpin, ETextCommit::Default);
	}

	/** Stand-in only: the user releases: the delta-snapped value goes to OnValueCommitted, then OnEndSliderMovement. */
	void HostEndDrag()
	{
		check(bDragging);
		bDragging = false;
		/* Moves report unsnapped values; only the release snaps. With a delta of 0.5, a drag left
		   at 1.3 gives 1.5. */
		const NumericType Snapped = Snap(InternalValue);
		CommitValue(Snapped, ECommitMethod::CommittedViaSpinNoBroadcast, ETextCommit::OnEnter);
		/* Called here because CommitValue reports a commit only for typed values. */
		OnValueCommitted.ExecuteIfBound(Snapped, ETextCommit::OnEnter);
		OnEndSliderMovement.ExecuteIfBound(Snapped);
	}

	/** Stand-in only: a user types a text and commits it; a typed value is clamped to the limits. Returns whether it parsed. */
	bool HostTypeText(const FString& InText, ETextCommit::Type InCommitType = ETextCommit::OnEnter)
	{
		if (!InText.IsNumeric())
		{
			return false;
		}
		const NumericType Parsed = static_cast<NumericType>(FCString::Atod(*InText));
		/* Uses the value limits, not the slider limits, so typing can reach values that a drag
		   cannot. */
		CommitValue(Clamp(Parsed, GetMinValue(), GetMaxValue()), ECommitMethod::CommittedViaTypeIn, InCommitType);
		return true;
	}

	/** Stand-in only: a user turns the mouse wheel over the focused box. */
	void HostTurnWheel(float InWheelDelta)
	{
		if (!bEnableWheel || bDragging)
		{
			return;
		}
		/* The step follows the slider range: for a float box, 0 to 10 gives 0.1 per notch and 0 to
		   100 gives 1. The result is still clamped to the value limits. */
		const double Range = static_cast<double>(GetMaxSliderValue()) - static_cast<double>(GetMinSliderValue());
		const NumericType Step = static_cast<NumericType>(Range <= 10.0 ? 0.1 : 1.0);
		CommitValue(Clamp(static_cast<NumericType>(GetValue() + Step * InWheelDelta), GetMinValue(), GetMaxValue()), ECommitMethod::CommittedViaSpin,
			ETextCommit::Default);
	}

	bool HostIsWheelEnabled() const { return bEnableWheel; }
	bool HostIsValueBound() const { return ValueAttribute.IsBound(); }
	NumericType HostGetDelta() const { return Delta.Get(); }
	int32 HostGetMinFractionalDigits() const { return MinFractionalDigits.Get().Get(0); }
	int32 HostGetMaxFractionalDigits() const { return MaxFractionalDigits.Get().Get(0); }

private:
	/* Decides the reports: spin and code call OnValueChanged, type-in calls both delegates, and
	   the no-broadcast kind calls neither. */
	enum class ECommitMethod
	{
		CommittedViaSpin,
		CommittedViaTypeIn,
		CommittedViaCode,
		CommittedViaSpinNoBroadcast
	};

	static NumericType Lowest() { return static_cast<NumericType>(-1.0e30); }
	static NumericType Highest() { return static_cast<NumericType>(1.0e30); }

	static NumericType Clamp(NumericType Value, NumericType Low, NumericType High)
	{
		return Value < Low ? Low : (Value > High ? High : Value);
	}

	NumericType Snap(NumericType Value) const
	{
		const NumericType Step = Delta.Get();
		/* A zero delta means no snapping, and the test also keeps the division below from dividing
		   by zero. */
		if (Step == 0)
		{
			return Value;
		}
		/* Rounds to the nearest multiple counted from zero, not from the minimum; halves go away
		   from zero. */
		return static_cast<NumericType>(std::round(static_cast<double>(Value) / static_cast<double>(Step)) * static_cast<double>(Step));
	}

	void CommitValue(NumericType NewValue, ECommitMethod CommitMethod, ETextCommit::Type OriginalCommitInfo)
	{
		NewValue = Clamp(NewValue, GetMinValue(), GetMaxValue());
		InternalValue = NewValue;
		/* Setting a bound attribute would cut its getter off, so only a plain value is written. */
		if (!ValueAttribute.IsBound())
		{
			ValueAttribute.Set(NewValue);
		}
		/* For typed values the commit is reported before the change. Neither report tests whether
		   the value differs from the old one. */
		if (CommitMethod == ECommitMethod::CommittedViaTypeIn)
		{
			OnValueCommitted.ExecuteIfBound(NewValue, OriginalCommitInfo);
		}
		if (CommitMethod != ECommitMethod::CommittedViaSpinNoBroadcast)
		{
			OnValueChanged.ExecuteIfBound(NewValue);
		}
	}

	TAttribute<NumericType> ValueAttribute;
	TAttribute<TOptional<NumericType>> MinValue;
	TAttribute<TOptional<NumericType>> MaxValue;
	TAttribute<TOptional<NumericType>> MinSliderValue;
	TAttribute<TOptional<NumericType>> MaxSliderValue;
	TAttribute<TOptional<int32>> MinFractionalDigits;
	TAttribute<TOptional<int32>> MaxFractionalDigits;
	TAttribute<NumericType> Delta;
	bool bEnableWheel = true;
	bool bDragging = false;
	/* The last committed value, kept apart because a bound ValueAttribute may still return
	   something else. */
	NumericType InternalValue = 0;
	FOnValueChanged OnValueChanged;
	FOnValueCommitted OnValueCommitted;
	FSimpleDelegate OnBeginSliderMovement;
	FOnValueChanged OnEndSliderMovement;
};
