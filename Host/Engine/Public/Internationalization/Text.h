#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <type_traits>

class FCulture;

/** A pointer to a culture; the English culture is always used here. */
using FCulturePtr = std::shared_ptr<FCulture>;

/** How numbers are rounded when formatted. */
enum ERoundingMode : int32
{
	/** Rounds to the nearest place, equidistant ties go to the value which is closest to an even value: 1.5 becomes 2, 0.5 becomes 0. */
	HalfToEven,
	/** Rounds to nearest place, equidistant ties go to the value which is further from zero: -0.5 becomes -1.0, 0.5 becomes 1.0. */
	HalfFromZero,
	/** Rounds to nearest place, equidistant ties go to the value which is closer to zero: -0.5 becomes 0, 0.5 becomes 0. */
	HalfToZero,
	/** Rounds to the value which is further from zero. */
	FromZero,
	/** Rounds to the value which is closer to zero. */
	ToZero,
	/** Rounds to the value which is more negative. */
	ToNegativeInfinity,
	/** Rounds to the value which is more positive. */
	ToPositiveInfinity,
};

/** How a number is turned into text. */
struct FNumberFormattingOptions
{
	FNumberFormattingOptions() = default;

	/** Whether to put a '+' before positive numbers. */
	bool AlwaysSign = false;
	FNumberFormattingOptions& SetAlwaysSign(bool InValue)
	{
		AlwaysSign = InValue;
		return *this;
	}

	/** Whether to separate groups of three digits. */
	bool UseGrouping = true;
	FNumberFormattingOptions& SetUseGrouping(bool InValue)
	{
		UseGrouping = InValue;
		return *this;
	}

	/** How to round the last fractional digit. */
	ERoundingMode RoundingMode = ERoundingMode::HalfToEven;
	FNumberFormattingOptions& SetRoundingMode(ERoundingMode InValue)
	{
		RoundingMode = InValue;
		return *this;
	}

	/** The fewest integral digits; zeros are added in front. */
	int32 MinimumIntegralDigits = 1;
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 InValue)
	{
		MinimumIntegralDigits = InValue;
		return *this;
	}

	/** The most integral digits; leading digits beyond it are dropped. */
	int32 MaximumIntegralDigits = 324;
	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 InValue)
	{
		MaximumIntegralDigits = InValue;
		return *this;
	}

	/** The fewest fractional digits; zeros are added at the end. */
	int32 MinimumFractionalDigits = 0;
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 InValue)
	{
		MinimumFractionalDigits = InValue;
		return *this;
	}

	/** The most fractional digits; the value is rounded to it. */
	int32 MaximumFractionalDigits = 3;
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 InValue)
	{
		MaximumFractionalDigits = InValue;
		return *this;
	}

	/** Whether two option sets are the same. */
	bool IsIdentical(const FNumberFormattingOptions& Other) const
	{
		return AlwaysSign == Other.AlwaysSign && UseGrouping == Other.UseGrouping && RoundingMode == Other.RoundingMode
			&& MinimumIntegralDigits == Other.MinimumIntegralDigits && MaximumIntegralDigits == Other.MaximumIntegralDigits
			&& MinimumFractionalDigits == Other.MinimumFractionalDigits && MaximumFractionalDigits == Other.MaximumFractionalDigits;
	}

	/** The default options, with grouping. */
	static const FNumberFormattingOptions& DefaultWithGrouping();

	/** The default options, without grouping. */
	static const FNumberFormattingOptions& DefaultNoGrouping();
};

/** How closely two texts must match to be equal. */
namespace ETextComparisonLevel
{
	enum Type
	{
		Default,
		Primary,
		Secondary,
		Tertiary,
		Quaternary,
		Quinary
	};
}

/** Flags of a text format. */
enum class ETextFormatFlags : uint8
{
	None = 0,
	EvaluateArgumentModifiers = 1 << 0,
	Default = EvaluateArgumentModifiers,
};

/** The kind of value a format argument holds. */
namespace EFormatArgumentType
{
	enum Type : uint8
	{
		Int,
		UInt,
		Float,
		Double,
		Text,
		Gender
	};
}

class FFormatArgumentValue;
class FTextFormat;

/** Arguments of a format, by position. */
using FFormatOrderedArguments = TArray<FFormatArgumentValue>;

/** Arguments of a format, by name. */
using FFormatNamedArguments = TMap<FString, FFormatArgumentValue>;

/** Text for display. */
class FText
{
public:
	/** Empty. */
	FText() = default;

	FText(const FText&) = default;
	FText(FText&&) = default;
	FText& operator=(const FText&) = default;
	FText& operator=(FText&&) = default;

	/** The shared empty text. */
	[[nodiscard]] static const FText& GetEmpty();

	/** Text made from a string. */
	[[nodiscard]] static FText FromString(const FString& String);

	/** Text made from a string. */
	[[nodiscard]] static FText FromString(FString&& String);

	/** Text made from a name. */
	[[nodiscard]] static FText FromName(const FName& Val);

	/** Text made from a string, never localised. */
	[[nodiscard]] static FText AsCultureInvariant(const FString& String);

	/** Text made from a string, never localised. */
	[[nodiscard]] static FText AsCultureInvariant(FString&& String);

	/** Text made from text, never localised. */
	[[nodiscard]] static FText AsCultureInvariant(FText Text);

	/** A number in the English culture ("1,234.5" by default). */
	[[nodiscard]] static FText AsNumber(float Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(double Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(int8 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(int16 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(int32 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(int64 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(uint8 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(uint16 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(uint32 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(uint64 Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsNumber(long Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);

	/** A fraction as a percentage ("50%" for 0.5). */
	[[nodiscard]] static FText AsPercent(float Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);
	[[nodiscard]] static FText AsPercent(double Val, const FNumberFormattingOptions* const Options = nullptr, const FCulturePtr& TargetCulture = nullptr);

	/** Fills "{0}", "{1}"... with the arguments; a missing argument leaves its braces as written. */
	template<typename... ArgTypes>
	[[nodiscard]] static FText Format(FTextFormat Fmt, ArgTypes... Args);

	/** Fills "{0}", "{1}"... with the arguments; a missing argument leaves its braces as written. */
	[[nodiscard]] static FText Format(FTextFormat Fmt, const FFormatOrderedArguments& InArguments);

	/** Fills "{0}", "{1}"... with the arguments; a missing argument leaves its braces as written. */
	[[nodiscard]] static FText Format(FTextFormat Fmt, FFormatOrderedArguments&& InArguments);

	/** Fills "{Name}" with the named arguments; a missing argument leaves its braces as written. */
	[[nodiscard]] static FText Format(FTextFormat Fmt, const FFormatNamedArguments& InArguments);

	/** Fills "{Name}" with the named arguments; a missing argument leaves its braces as written. */
	[[nodiscard]] static FText Format(FTextFormat Fmt, FFormatNamedArguments&& InArguments);

	/** Fills "{0}", "{1}"... with the arguments. */
	template<typename... ArgTypes>
	[[nodiscard]] static FText FormatOrdered(FTextFormat Fmt, ArgTypes... Args);

	/** The text as a string. */
	[[nodiscard]] const FString& ToString() const
	{
		return TextData;
	}

	/** Whether the text is empty. */
	[[nodiscard]] bool IsEmpty() const
	{
		return TextData.IsEmpty();
	}

	/** Whether the text is empty or only whitespace. */
	[[nodiscard]] bool IsEmptyOrWhitespace() const;

	/** Whether the text is numeric. */
	[[nodiscard]] bool IsNumeric() const
	{
		return TextData.IsNumeric();
	}

	/** Whether two texts are equal (case-sensitive unless the level is Primary or Secondary). */
	[[nodiscard]] bool EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;

	/** Whether two texts are equal ignoring case. */
	[[nodiscard]] bool EqualToCaseIgnored(const FText& Other) const;

	/** Negative, zero or positive. */
	[[nodiscard]] int32 CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;

	/** Negative, zero or positive, ignoring case. */
	[[nodiscard]] int32 CompareToCaseIgnored(const FText& Other) const;

	/** An upper-case copy. */
	[[nodiscard]] FText ToUpper() const;

	/** A lower-case copy. */
	[[nodiscard]] FText ToLower() const;

	/** A copy without leading and trailing whitespace. */
	[[nodiscard]] static FText TrimPrecedingAndTrailing(const FText& InText);

	/** A copy without leading whitespace. */
	[[nodiscard]] static FText TrimPreceding(const FText& InText);

	/** A copy without trailing whitespace. */
	[[nodiscard]] static FText TrimTrailing(const FText& InText);

private:
	FString TextData;
};

/** A format pattern made from text. */
class FTextFormat
{
public:
	/** An empty pattern. */
	FTextFormat() = default;

	/** A pattern made from text. */
	FTextFormat(const FText& InText, ETextFormatFlags InFormatFlags = ETextFormatFlags::Default)
		: SourceText(InText)
	{
		(void)InFormatFlags;
	}

	/** A pattern made from a string. */
	[[nodiscard]] static FTextFormat FromString(const FString& InString, ETextFormatFlags InFormatFlags = ETextFormatFlags::Default)
	{
		return FTextFormat(FText::FromString(InString), InFormatFlags);
	}

	/** A pattern made from a string. */
	[[nodiscard]] static FTextFormat FromString(FString&& InString, ETextFormatFlags InFormatFlags = ETextFormatFlags::Default)
	{
		return FTextFormat(FText::FromString(MoveTemp(InString)), InFormatFlags);
	}

	/** Whether the pattern is usable. */
	[[nodiscard]] bool IsValid() const
	{
		return true;
	}

	/** The text the pattern was made from. */
	[[nodiscard]] FText GetSourceText() const
	{
		return SourceText;
	}

	/** The string the pattern was made from. */
	[[nodiscard]] const FString& GetSourceString() const
	{
		return SourceText.ToString();
	}

private:
	FText SourceText;
};

/** One argument of a format. */
class FFormatArgumentValue
{
public:
	/** Empty text. */
	FFormatArgumentValue()
		: Type(EFormatArgumentType::Text)
	{
	}

	FFormatArgumentValue(const int32 Value)
		: Type(EFormatArgumentType::Int)
		, IntValue(Value)
	{
	}

	FFormatArgumentValue(const uint32 Value)
		: Type(EFormatArgumentType::UInt)
		, UIntValue(Value)
	{
	}

	FFormatArgumentValue(const int64 Value)
		: Type(EFormatArgumentType::Int)
		, IntValue(Value)
	{
	}

	FFormatArgumentValue(const uint64 Value)
		: Type(EFormatArgumentType::UInt)
		, UIntValue(Value)
	{
	}

	FFormatArgumentValue(const float Value)
		: Type(EFormatArgumentType::Float)
		, FloatValue(Value)
	{
	}

	FFormatArgumentValue(const double Value)
		: Type(EFormatArgumentType::Double)
		, DoubleValue(Value)
	{
	}

	FFormatArgumentValue(const FText& Value)
		: Type(EFormatArgumentType::Text)
		, TextValue(Value)
	{
	}

	FFormatArgumentValue(FText&& Value)
		: Type(EFormatArgumentType::Text)
		, TextValue(MoveTemp(Value))
	{
	}

	/** The kind of value held. */
	[[nodiscard]] EFormatArgumentType::Type GetType() const
	{
		return Type;
	}

	[[nodiscard]] int64 GetIntValue() const
	{
		check(Type == EFormatArgumentType::Int);
		return IntValue;
	}

	[[nodiscard]] uint64 GetUIntValue() const
	{
		check(Type == EFormatArgumentType::UInt);
		return UIntValue;
	}

	[[nodiscard]] float GetFloatValue() const
	{
		check(Type == EFormatArgumentType::Float);
		return FloatValue;
	}

	[[nodiscard]] double GetDoubleValue() const
	{
		check(Type == EFormatArgumentType::Double);
		return DoubleValue;
	}

	[[nodiscard]] const FText& GetTextValue() const
	{
		check(Type == EFormatArgumentType::Text);
		return TextValue;
	}

	/** The value as it appears in formatted text. */
	[[nodiscard]] FString ToFormattedString(const bool bInRebuildText = false, const bool bInRebuildAsSource = false) const;

private:
	EFormatArgumentType::Type Type;
	int64 IntValue = 0;
	uint64 UIntValue = 0;
	float FloatValue = 0.0f;
	double DoubleValue = 0.0;
	FText TextValue;
};

template<typename... ArgTypes>
FText FText::Format(FTextFormat Fmt, ArgTypes... Args)
{
	static_assert(sizeof...(Args) > 0, "FText::Format expects at least one extra argument");
	static_assert((std::is_constructible_v<FFormatArgumentValue, ArgTypes> && ...), "Invalid argument type passed to FText::Format");
	FFormatOrderedArguments FormatArguments;
	FormatArguments.Reserve((int32)sizeof...(Args));
	(FormatArguments.Emplace(MoveTemp(Args)), ...);
	return Format(MoveTemp(Fmt), MoveTemp(FormatArguments));
}

template<typename... ArgTypes>
FText FText::FormatOrdered(FTextFormat Fmt, ArgTypes... Args)
{
	return Format(MoveTemp(Fmt), MoveTemp(Args)...);
}
