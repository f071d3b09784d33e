/*
 * Turns numbers into display text, fills brace patterns, and compares, trims and changes the case
 * of text held as one string in TextData. The AsNumber overloads resolve their options, then go
 * through FormatSigned, FormatUnsigned or FormatFloating, which leave padding, grouping and the
 * sign to AssembleNumber. The Format overloads share FormatPattern and differ in the lookup they
 * pass it; numeric arguments come back through AsNumber. The culture parameters have no influence,
 * so grouping uses a comma and fractions a dot for every caller.
 */
#include "Internationalization/Text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
	/** Adds grouping, padding and sign to the digits of an integral part. */
	FString AssembleNumber(bool bNegative, std::wstring IntegralDigits, const std::wstring& FractionalDigits, const FNumberFormattingOptions& Options)
	{
		// The limits are settled first: a negative minimum counts as zero, and a maximum below the
		// minimum is raised to it. Padding can therefore not push the number past the maximum
		// again.
		const int32 MinIntegral = Options.MinimumIntegralDigits < 0 ? 0 : Options.MinimumIntegralDigits;
		const int32 MaxIntegral = Options.MaximumIntegralDigits < MinIntegral ? MinIntegral : Options.MaximumIntegralDigits;

		// Strip leading zeros, then pad back to the minimum.
		size_t FirstNonZero = IntegralDigits.find_first_not_of(L'0');
		// A part made up of zeros becomes empty here. With a minimum of 0 integral digits, 0.5
		// therefore prints as .5, and a minimum of 1 brings the zero back.
		IntegralDigits = FirstNonZero == std::wstring::npos ? std::wstring() : IntegralDigits.substr(FirstNonZero);
		if ((int32)IntegralDigits.size() > MaxIntegral)
		{
			// The low-order digits survive: 12345 with a maximum of 3 becomes 345.
			IntegralDigits = IntegralDigits.substr(IntegralDigits.size() - (size_t)MaxIntegral);
		}
		while ((int32)IntegralDigits.size() < MinIntegral)
		{
			IntegralDigits.insert(IntegralDigits.begin(), L'0');
		}

		std::wstring Grouped;
		if (Options.UseGrouping)
		{
			const int32 Count = (int32)IntegralDigits.size();
			for (int32 Index = 0; Index < Count; ++Index)
			{
				// Count - Index is the number of digits still to write. For 1234567 it is 6 at
				// index 1 and 3 at index 4, giving 1,234,567. The Index > 0 test keeps 123 from
				// starting with a comma. Padding zeros are grouped too, so 5 with a minimum of 4
				// digits becomes 0,005.
				if (Index > 0 && (Count - Index) % 3 == 0)
				{
					Grouped.push_back(L',');
				}
				Grouped.push_back(IntegralDigits[(size_t)Index]);
			}
		}
		else
		{
			Grouped = IntegralDigits;
		}

		// Zero is judged on the digits that will be shown, after rounding and cutting. A value of
		// -0.001 shown with two decimals gives 0.00 without a minus; with AlwaysSign it gets a
		// plus.
		bool bAllZero = IntegralDigits.find_first_not_of(L'0') == std::wstring::npos && FractionalDigits.find_first_not_of(L'0') == std::wstring::npos;
		std::wstring Result;
		if (bNegative && !bAllZero)
		{
			Result.push_back(L'-');
		}
		else if (Options.AlwaysSign)
		{
			Result.push_back(L'+');
		}
		Result += Grouped;
		if (!FractionalDigits.empty())
		{
			Result.push_back(L'.');
			Result += FractionalDigits;
		}
		return FString((int32)Result.size(), Result.c_str());
	}

	// Returns a reference, either to the caller's options or to the shared default, so the
	// caller's object must outlive the formatting call.
	const FNumberFormattingOptions& ResolveOptions(const FNumberFormattingOptions* const Options)
	{
		return Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping();
	}

	FString FormatUnsigned(bool bNegative, uint64 Magnitude, const FNumberFormattingOptions& Options)
	{
		const std::wstring Digits = std::to_wstring(Magnitude);
		std::wstring Fraction;
		// An integer has no fraction of its own, so the requested minimum is met with zeros: 7
		// with a minimum of 2 becomes 7.00.
		if (Options.MinimumFractionalDigits > 0)
		{
			Fraction.assign((size_t)Options.MinimumFractionalDigits, L'0');
		}
		return AssembleNumber(bNegative, Digits, Fraction, Options);
	}

	FString FormatSigned(int64 Value, const FNumberFormattingOptions& Options)
	{
		const bool bNegative = Value < 0;
		// Negating in unsigned arithmetic is defined for the lowest int64 as well, whose magnitude
		// 9223372036854775808 does not fit a signed value. For -5 the cast gives 2^64 - 5, and
		// subtracting that from 0 wraps to 5.
		const uint64 Magnitude = bNegative ? (uint64)0 - (uint64)Value : (uint64)Value;
		return FormatUnsigned(bNegative, Magnitude, Options);
	}

	/** Rounds a non-negative value to a number of fractional digits with the given mode. */
	double RoundScaled(double Scaled, ERoundingMode Mode, bool bNegative)
	{
		const double Floor = std::floor(Scaled);
		// The caller has already multiplied by the power of ten, so this picks between two
		// neighbouring whole numbers. The value is a magnitude, which is why the two infinity
		// modes need the sign passed separately.
		const double Diff = Scaled - Floor;
		switch (Mode)
		{
		// The two Half modes here part only on an exact tie: 2.5 becomes 3 in this one and 2 in
		// the next.
		case ERoundingMode::HalfFromZero:
			return Diff >= 0.5 ? Floor + 1.0 : Floor;
		case ERoundingMode::HalfToZero:
			return Diff > 0.5 ? Floor + 1.0 : Floor;
		case ERoundingMode::FromZero:
			return Diff > 0.0 ? Floor + 1.0 : Floor;
		case ERoundingMode::ToZero:
			return Floor;
		case ERoundingMode::ToNegativeInfinity:
			// Going down means a larger magnitude for a negative number: -2.3 arrives as 2.3 and
			// becomes 3, while positive 2.3 becomes 2.
			return (bNegative && Diff > 0.0) ? Floor + 1.0 : Floor;
		case ERoundingMode::ToPositiveInfinity:
			return (!bNegative && Diff > 0.0) ? Floor + 1.0 : Floor;
		case ERoundingMode::HalfToEven:
		default:
			if (Diff > 0.5)
			{
				return Floor + 1.0;
			}
			if (Diff < 0.5)
			{
				return Floor;
			}
			// An exact tie goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
			return std::fmod(Floor, 2.0) == 0.0 ? Floor : Floor + 1.0;
		}
	}

	// Writes the magnitude as fixed-point text with the maximum number of decimals, trims zeros
	// down to the minimum, and hands both halves to AssembleNumber. The sign travels apart from
	// the digits throughout.
	FString FormatFloating(double Value, const FNumberFormattingOptions& Options)
	{
		if (std::isnan(Value))
		{
			return FString(TEXT("NaN"));
		}
		// signbit also reports negative zero; AssembleNumber later drops the minus when no nonzero
		// digit is shown.
		const bool bNegative = std::signbit(Value);
		const double Magnitude = std::fabs(Value);
		// Infinity leaves before the scaling and digit handling below, which need a finite value.
		// Like NaN, it ignores the formatting options.
		if (std::isinf(Value))
		{
			return FString(bNegative ? TEXT("-\u221E") : TEXT("\u221E"));
		}

		const int32 MaxFraction = Options.MaximumFractionalDigits < 0 ? 0 : (Options.MaximumFractionalDigits > 15 ? 15 : Options.MaximumFractionalDigits);
		// The maximum wins over the minimum: a minimum of 4 with a maximum of 2 gives two
		// decimals.
		const int32 MinFraction = Options.MinimumFractionalDigits < 0 ? 0 : (Options.MinimumFractionalDigits > MaxFraction ? MaxFraction : Options.MinimumFractionalDigits);

		// The largest double has 309 integral digits; with the dot, 15 decimals and the terminator
		// it still fits.
		wchar_t Buffer[512];
		// From 9.0e15 up, neighbouring doubles are at least 1 apart, so the scaled product has no
		// fraction left for RoundScaled to judge. Such values go straight to swprintf, whatever
		// the mode.
		if (Options.RoundingMode == ERoundingMode::HalfToEven || Magnitude * std::pow(10.0, MaxFraction) >= 9.0e15)
		{
			// printf rounds the exact binary value, ties to even.
			std::swprintf(Buffer, UE_ARRAY_COUNT(Buffer), L"%.*f", MaxFraction, Magnitude);
		}
		else
		{
			const double Scale = std::pow(10.0, MaxFraction);
			// With one decimal and HalfFromZero, 1.25 scales to 12.5, rounds to 13 and returns as
			// 1.3.
			const double Rounded = RoundScaled(Magnitude * Scale, Options.RoundingMode, bNegative) / Scale;
			std::swprintf(Buffer, UE_ARRAY_COUNT(Buffer), L"%.*f", MaxFraction, Rounded);
		}

		std::wstring Text(Buffer);
		std::wstring Integral = Text;
		std::wstring Fraction;
		const size_t Dot = Text.find(L'.');
		// With zero decimals swprintf writes no dot, and the whole text stays the integral part.
		if (Dot != std::wstring::npos)
		{
			Integral = Text.substr(0, Dot);
			Fraction = Text.substr(Dot + 1);
		}
		// With a minimum of 0, 1.50 becomes 1.5, and 2.00 loses its whole fraction, which makes
		// AssembleNumber leave out the dot as well.
		while ((int32)Fraction.size() > MinFraction && !Fraction.empty() && Fraction.back() == L'0')
		{
			Fraction.pop_back();
		}
		while ((int32)Fraction.size() < MinFraction)
		{
			Fraction.push_back(L'0');
		}
		return AssembleNumber(bNegative, Integral, Fraction, Options);
	}

	bool IsTextWhitespace(TCHAR Char)
	{
		return Char == TEXT(' ') || (Char >= 0x09 && Char <= 0x0D) || Char == 0x85 || Char == 0xA0 || Char == 0x1680
			|| (Char >= 0x2000 && Char <= 0x200A) || Char == 0x2028 || Char == 0x2029 || Char == 0x202F || Char == 0x205F || Char == 0x3000;
	}

	/** Fills a pattern; Lookup returns the argument for a name, or null to leave the braces as written. */
	template<typename LookupType>
	FText FormatPattern(const FString& Pattern, const LookupType& Lookup)
	{
		FString Result;
		Result.Reserve(Pattern.Len());
		const int32 PatternLen = Pattern.Len();
		int32 Index = 0;
		// Copies ordinary characters and replaces each closed placeholder in a single pass from
		// left to right.
		while (Index < PatternLen)
		{
			const TCHAR Char = Pattern[Index];
			if (Char == TEXT('{'))
			{
				int32 Close = INDEX_NONE;
				for (int32 Scan = Index + 1; Scan < PatternLen; ++Scan)
				{
					if (Pattern[Scan] == TEXT('}'))
					{
						Close = Scan;
						break;
					}
					// Another opening brace ends the search, so the earlier one is plain text: in
					// "{a{0}" the "{a" is copied and {0} is still filled.
					if (Pattern[Scan] == TEXT('{'))
					{
						break;
					}
				}
				if (Close != INDEX_NONE)
				{
					const FString ArgumentName = Pattern.Mid(Index + 1, Close - Index - 1);
					const FFormatArgumentValue* Argument = Lookup(ArgumentName);
					if (Argument)
					{
						// The inserted text goes to Result and is not scanned, so braces inside an
						// argument stay literal.
						Result += Argument->ToFormattedString();
					}
					else
					{
						Result += Pattern.Mid(Index, Close - Index + 1);
					}
					Index = Close + 1;
					continue;
				}
			}
			Result += Char;
			++Index;
		}
		return FText::FromString(MoveTemp(Result));
	}
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultWithGrouping()
{
	// Built once on first use and kept for the life of the program, so returning a reference is
	// valid.
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(true);
	return Options;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultNoGrouping()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(false);
	return Options;
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

FText FText::FromString(const FString& String)
{
	FText Result;
	Result.TextData = String;
	return Result;
}

FText FText::FromString(FString&& String)
{
	FText Result;
	Result.TextData = MoveTemp(String);
	return Result;
}

FText FText::FromName(const FName& Val)
{
	return FromString(Val.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	return FromString(String);
}

FText FText::AsCultureInvariant(FString&& String)
{
	return FromString(MoveTemp(String));
}

FText FText::AsCultureInvariant(FText Text)
{
	return Text;
}

FText FText::AsNumber(float Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	// Widening float to double is exact, but it exposes the float's own error: 0.1f arrives as
	// roughly 0.1000000015.
	return FromString(FormatFloating((double)Val, ResolveOptions(Options)));
}

FText FText::AsNumber(double Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatFloating(Val, ResolveOptions(Options)));
}

FText FText::AsNumber(int8 Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatSigned(Val, ResolveOptions(Options)));
}

FText FText::AsNumber(int16 Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatSigned(Val, ResolveOptions(Options)));
}

FText FText::AsNumber(int32 Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatSigned(Val, ResolveOptions(Options)));
}

FText FText::AsNumber(int64 Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatSigned(Val, ResolveOptions(Options)));
}

FText FText::AsNumber(uint8 Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatUnsigned(false, Val, ResolveOptions(Options)));
}

FText FText::AsNumber(uint16 Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatUnsigned(false, Val, ResolveOptions(Options)));
}

FText FText::AsNumber(uint32 Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatUnsigned(false, Val, ResolveOptions(Options)));
}

FText FText::AsNumber(uint64 Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	return FromString(FormatUnsigned(false, Val, ResolveOptions(Options)));
}

FText FText::AsNumber(long Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	// long has 32 bits on Windows and 64 on most other 64-bit platforms; int64 holds both.
	return FromString(FormatSigned((int64)Val, ResolveOptions(Options)));
}

FText FText::AsPercent(float Val, const FNumberFormattingOptions* const Options, const FCulturePtr& TargetCulture)
{
	return AsPercent((double)Val, Options, TargetCulture);
}

FText FText::AsPercent(double Val, const FNumberFormattingOptions* const Options, const FCulturePtr&)
{
	// A copy is needed because the default object is shared and constant. Without caller options
	// the percentage has no decimals, so 0.25 gives 25%; with them, the caller's limits apply to
	// the value after multiplying by 100.
	FNumberFormattingOptions PercentOptions = Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping();
	if (!Options)
	{
		PercentOptions.SetMaximumFractionalDigits(0);
	}
	FString Result = FormatFloating(Val * 100.0, PercentOptions);
	Result += TEXT('%');
	return FromString(MoveTemp(Result));
}

FText FText::Format(FTextFormat Fmt, const FFormatOrderedArguments& InArguments)
{
	return FormatPattern(Fmt.GetSourceString(), [&InArguments](const FString& Name) -> const FFormatArgumentValue*
	{
		// Nine digits at most keep the index within int32. An empty or longer name returns null,
		// and FormatPattern then leaves the placeholder as written.
		if (Name.IsEmpty() || Name.Len() > 9)
		{
			return nullptr;
		}
		for (const TCHAR Char : Name)
		{
			// Atoi stops at the first non-digit and would read "1abc" as 1, so the whole name is
			// checked first. Leading zeros pass: {01} means argument 1.
			if (Char < TEXT('0') || Char > TEXT('9'))
			{
				return nullptr;
			}
		}
		const int32 ArgumentIndex = FCString::Atoi(*Name);
		return InArguments.IsValidIndex(ArgumentIndex) ? &InArguments[ArgumentIndex] : nullptr;
	});
}

FText FText::Format(FTextFormat Fmt, FFormatOrderedArguments&& InArguments)
{
	// The const reference selects the overload above, which reads the arguments without moving
	// from them.
	const FFormatOrderedArguments& Arguments = InArguments;
	return Format(MoveTemp(Fmt), Arguments);
}

FText FText::Format(FTextFormat Fmt, const FFormatNamedArguments& InArguments)
{
	return FormatPattern(Fmt.GetSourceString(), [&InArguments](const FString& Name) -> const FFormatArgumentValue*
	{
		// Keys are compared one by one with case, because == on FString ignores it: {Name} and
		// {name} are different placeholders.
		for (const auto& Pair : InArguments)
		{
			if (Pair.Key.Equals(Name, ESearchCase::CaseSensitive))
			{
				return &Pair.Value;
			}
		}
		return nullptr;
	});
}

FText FText::Format(FTextFormat Fmt, FFormatNamedArguments&& InArguments)
{
	const FFormatNamedArguments& Arguments = InArguments;
	return Format(MoveTemp(Fmt), Arguments);
}

bool FText::IsEmptyOrWhitespace() const
{
	for (const TCHAR Char : TextData)
	{
		if (!IsTextWhitespace(Char))
		{
			return false;
		}
	}
	// Empty text also ends here, since the loop has nothing to reject.
	return true;
}

bool FText::EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	return CompareTo(Other, ComparisonLevel) == 0;
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return CompareToCaseIgnored(Other) == 0;
}

int32 FText::CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	// Primary and Secondary ignore case; the remaining levels compare with case.
	if (ComparisonLevel == ETextComparisonLevel::Primary || ComparisonLevel == ETextComparisonLevel::Secondary)
	{
		return CompareToCaseIgnored(Other);
	}
	return TextData.Compare(Other.TextData, ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
	return TextData.Compare(Other.TextData, ESearchCase::IgnoreCase);
}

FText FText::ToUpper() const
{
	return FromString(TextData.ToUpper());
}

FText FText::ToLower() const
{
	return FromString(TextData.ToLower());
}

FText FText::TrimPrecedingAndTrailing(const FText& InText)
{
	return FromString(InText.TextData.TrimStartAndEnd());
}

FText FText::TrimPreceding(const FText& InText)
{
	return FromString(InText.TextData.TrimStart());
}

FText FText::TrimTrailing(const FText& InText)
{
	return FromString(InText.TextData.TrimEnd());
}

FString FFormatArgumentValue::ToFormattedString(const bool, const bool) const
{
	switch (Type)
	{
	case EFormatArgumentType::Int:
		return FText::AsNumber(IntValue).ToString();
	case EFormatArgumentType::UInt:
		return FText::AsNumber(UIntValue).ToString();
	case EFormatArgumentType::Float:
		return FText::AsNumber(FloatValue).ToString();
	case EFormatArgumentType::Double:
		return FText::AsNumber(DoubleValue).ToString();
	case EFormatArgumentType::Text:
		return TextValue.ToString();
	default:
		// An unlisted type yields an empty string, so its placeholder disappears instead of
		// staying as written.
		return FString();
	}
}
