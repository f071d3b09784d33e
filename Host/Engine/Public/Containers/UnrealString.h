#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Containers/StringConv.h"
#include "Math/NumericLimits.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/Crc.h"
#include "Templates/UnrealTemplate.h"

#include <string>
#include <type_traits>
#include <utility>

/** A dynamically sized string of TCHARs. Comparison with == and < ignores case. */
class FString
{
public:
	using ElementType = TCHAR;

	/** Empty. */
	FString() = default;

	FString(const FString&) = default;
	FString(FString&&) = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) = default;

	/** Copies a null-terminated string; null gives "". */
	FString(const WIDECHAR* Str);

	/** Decodes a null-terminated UTF-8 (or ASCII) string; null gives "". */
	FString(const ANSICHAR* Str);

	/** Decodes a null-terminated UTF-8 string; null gives "". */
	FString(const UTF8CHAR* Str);

	/** Copies the first InCount characters. */
	explicit FString(int32 InCount, const WIDECHAR* InSrc);

	/** Decodes the first InCount UTF-8 code units. */
	explicit FString(int32 InCount, const ANSICHAR* InSrc);

	/** Replaces the contents with a null-terminated string. */
	FString& operator=(const TCHAR* Str);

	/** The characters as a null-terminated string; never null. */
	[[nodiscard]] FORCEINLINE const TCHAR* operator*() const
	{
		return Data.c_str();
	}

	/** The character at an index, which must be valid. */
	[[nodiscard]] FORCEINLINE TCHAR& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %i from a string with a length of %i"), Index, Len());
		return Data[(size_t)Index];
	}

	/** The character at an index, which must be valid. */
	[[nodiscard]] FORCEINLINE const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %i from a string with a length of %i"), Index, Len());
		return Data[(size_t)Index];
	}

	/** The number of characters, without the terminator. */
	[[nodiscard]] FORCEINLINE int32 Len() const
	{
		return (int32)Data.size();
	}

	/** Whether there are no characters. */
	[[nodiscard]] FORCEINLINE bool IsEmpty() const
	{
		return Data.empty();
	}

	/** Whether an index refers to a character. */
	[[nodiscard]] FORCEINLINE bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Len();
	}

	/** Removes every character and releases memory, keeping room for Slack characters. */
	void Empty(int32 Slack = 0);

	/** Removes every character, keeping the memory. */
	void Reset(int32 NewReservedSize = 0);

	/** Makes room for CharacterCount characters. */
	void Reserve(int32 CharacterCount);

	/** Releases unused memory. */
	void Shrink();

	/** Appends a string. */
	FString& Append(const FString& Text);

	/** Appends a null-terminated string. */
	FString& Append(const TCHAR* Text);

	/** Appends Count characters. */
	FString& Append(const TCHAR* Text, int32 Count);

	/** Appends Count characters. */
	void AppendChars(const TCHAR* Str, int32 Count);

	/** Appends one character. */
	FString& AppendChar(TCHAR InChar);

	/** Appends an integer in decimal. */
	void AppendInt(int32 InNum);

	FString& operator+=(const FString& Str);
	FString& operator+=(const TCHAR* Str);
	FString& operator+=(WIDECHAR InChar);
	FString& operator+=(ANSICHAR InChar);

	friend FString operator+(const FString& Lhs, const FString& Rhs);
	friend FString operator+(FString&& Lhs, const FString& Rhs);
	friend FString operator+(const FString& Lhs, FString&& Rhs);
	friend FString operator+(FString&& Lhs, FString&& Rhs);
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs);
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs);
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs);
	friend FString operator+(const TCHAR* Lhs, FString&& Rhs);

	/** Appends a path segment: adds a '/' between the two unless one is already there. */
	void PathAppend(const TCHAR* Str, int32 StrLength);

	FString& operator/=(const FString& Str);
	FString& operator/=(const TCHAR* Str);
	FString& operator/=(const ANSICHAR* Str);

	friend FString operator/(const FString& Lhs, const TCHAR* Rhs);
	friend FString operator/(FString&& Lhs, const TCHAR* Rhs);
	friend FString operator/(const FString& Lhs, const FString& Rhs);
	friend FString operator/(FString&& Lhs, const FString& Rhs);
	friend FString operator/(const TCHAR* Lhs, const FString& Rhs);

	/** Case-insensitive equality. */
	friend bool operator==(const FString& Lhs, const FString& Rhs);
	friend bool operator==(const FString& Lhs, const TCHAR* Rhs);
	friend bool operator==(const TCHAR* Lhs, const FString& Rhs);
	friend bool operator!=(const FString& Lhs, const FString& Rhs);
	friend bool operator!=(const FString& Lhs, const TCHAR* Rhs);
	friend bool operator!=(const TCHAR* Lhs, const FString& Rhs);

	/** Case-insensitive ordering. */
	friend bool operator<(const FString& Lhs, const FString& Rhs);
	friend bool operator<(const FString& Lhs, const TCHAR* Rhs);
	friend bool operator<(const TCHAR* Lhs, const FString& Rhs);
	friend bool operator<=(const FString& Lhs, const FString& Rhs);
	friend bool operator>(const FString& Lhs, const FString& Rhs);
	friend bool operator>=(const FString& Lhs, const FString& Rhs);

	/** Whether the strings are equal; case-sensitive by default. */
	[[nodiscard]] bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	/** Negative, zero or positive; case-sensitive by default. */
	[[nodiscard]] int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	/** The index of a substring, or INDEX_NONE (also for a null substring). */
	[[nodiscard]] int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	/** The index of a substring, or INDEX_NONE. */
	[[nodiscard]] int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	/** The index of the first InLen characters of a substring, or INDEX_NONE. */
	[[nodiscard]] int32 Find(const TCHAR* SubStr, int32 InSubStrLen, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	/** Whether the string contains a substring. */
	[[nodiscard]] bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	/** Whether the string contains a substring. */
	[[nodiscard]] bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	/** Finds the first occurrence of a character; returns whether found. */
	bool FindChar(TCHAR InChar, int32& Index) const;

	/** Finds the last occurrence of a character; returns whether found. */
	bool FindLastChar(TCHAR InChar, int32& Index) const;

	/** Whether the string starts with a prefix (an empty prefix gives false). */
	[[nodiscard]] bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Whether the string starts with a prefix (an empty prefix gives false). */
	[[nodiscard]] bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Whether the string ends with a suffix (an empty suffix gives false). */
	[[nodiscard]] bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Whether the string ends with a suffix (an empty suffix gives false). */
	[[nodiscard]] bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Removes a prefix if present; returns whether it was removed. */
	bool RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** Removes a prefix if present; returns whether it was removed. */
	bool RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** Removes a suffix if present; returns whether it was removed. */
	bool RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** Removes a suffix if present; returns whether it was removed. */
	bool RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** Whether the string matches a wildcard with '*' and '?'. */
	[[nodiscard]] bool MatchesWildcard(const TCHAR* Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Whether the string matches a wildcard with '*' and '?'. */
	[[nodiscard]] bool MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** The first Count characters. */
	[[nodiscard]] FString Left(int32 Count) const;

	/** All but the last Count characters. */
	[[nodiscard]] FString LeftChop(int32 Count) const;

	/** The last Count characters. */
	[[nodiscard]] FString Right(int32 Count) const;

	/** All but the first Count characters. */
	[[nodiscard]] FString RightChop(int32 Count) const;

	/** Count characters from Start, clamped to the string. */
	[[nodiscard]] FString Mid(int32 Start, int32 Count = MAX_int32) const;

	/** Keeps the first Count characters. */
	void LeftInline(int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Yes);

	/** Removes the last Count characters. */
	void LeftChopInline(int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Yes);

	/** Keeps the last Count characters. */
	void RightInline(int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Yes);

	/** Removes the first Count characters. */
	void RightChopInline(int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Yes);

	/** Keeps Count characters from Start. */
	void MidInline(int32 Start, int32 Count = MAX_int32, EAllowShrinking AllowShrinking = EAllowShrinking::Yes);

	/** A copy with ASCII letters lower-cased. */
	[[nodiscard]] FString ToLower() const;

	/** A copy with ASCII letters upper-cased. */
	[[nodiscard]] FString ToUpper() const;

	/** Lower-cases ASCII letters in place. */
	void ToLowerInline();

	/** Upper-cases ASCII letters in place. */
	void ToUpperInline();

	/** A copy without leading and trailing whitespace. */
	[[nodiscard]] FString TrimStartAndEnd() const;

	/** A copy without leading whitespace. */
	[[nodiscard]] FString TrimStart() const;

	/** A copy without trailing whitespace. */
	[[nodiscard]] FString TrimEnd() const;

	/** Removes leading and trailing whitespace. */
	void TrimStartAndEndInline();

	/** Removes leading whitespace. */
	void TrimStartInline();

	/** Removes trailing whitespace. */
	void TrimEndInline();

	/** A copy with every From replaced by To. */
	[[nodiscard]] FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Replaces every SearchText by ReplacementText; returns the number of replacements. */
	int32 ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** Replaces every SearchChar by ReplacementChar. */
	void ReplaceCharInline(const TCHAR SearchChar, const TCHAR ReplacementChar, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** Splits at the first (or last) occurrence of InS; returns false if it is not found. */
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	/** Splits at each delimiter into OutArray (which is reset first); returns the number of parts. */
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* pchDelim, bool InCullEmpty = true) const;

	/** Splits at whitespace into OutArray; returns the number of parts. */
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* pchExtraDelim = nullptr, bool InCullEmpty = true) const;

	/** Splits at line ends into OutArray; returns the number of lines. */
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty = true) const;

	/** Inserts a character at an index. */
	void InsertAt(int32 Index, TCHAR Character);

	/** Inserts a string at an index. */
	void InsertAt(int32 Index, const FString& Characters);

	/** Removes Count characters at an index. */
	void RemoveAt(int32 Index, int32 Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes);

	/** Removes Count characters at an index. */
	void RemoveAt(int32 Index, int32 Count, bool bAllowShrinking);

	/** Whether the string is an optional sign, then digits with at most one '.'; "" gives false. */
	[[nodiscard]] bool IsNumeric() const;

	/** "true", "yes", "on" or a non-zero number give true. */
	[[nodiscard]] bool ToBool() const;

	/** The integer in decimal. */
	[[nodiscard]] static FString FromInt(int32 Num);

	/** A float with trailing zeros removed, keeping at least InMinFractionalDigits digits after the point. */
	[[nodiscard]] static FString SanitizeFloat(double InFloat, const int32 InMinFractionalDigits = 1);

	/** A one-character string. */
	[[nodiscard]] static FString Chr(TCHAR Ch);

	/** A string of NumCharacters copies of Char. */
	[[nodiscard]] static FString ChrN(int32 NumCharacters, TCHAR Char);

	/** The elements of a range joined with a separator. */
	template<typename RangeType>
	[[nodiscard]] static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			bFirst = false;
			Result += Element;
		}
		return Result;
	}

	/** The projected elements of a range joined with a separator. */
	template<typename RangeType, typename ProjectionType>
	[[nodiscard]] static FString JoinBy(const RangeType& Range, const TCHAR* Separator, ProjectionType Proj)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			bFirst = false;
			Result += Proj(Element);
		}
		return Result;
	}

	/** Formats with printf rules: %s takes a TCHAR string (pass *Str), %c a TCHAR. The format must be a TCHAR literal. */
	template<typename FmtType, typename... Types>
	[[nodiscard]] static FString Printf(const FmtType& Fmt, Types... Args)
	{
		static_assert(std::is_array_v<FmtType> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<FmtType>>, TCHAR>, "Formatting string must be a TCHAR array.");
		static_assert((UE::Core::Private::THostIsValidPrintfArg<Types> && ...), "Invalid argument(s) passed to FString::Printf");
		FString Result;
		Result.Data = UE::Core::Private::HostFormatPrintf(Fmt, { UE::Core::Private::FHostPrintfArg(Args)... });
		return Result;
	}

	/** Case-insensitive hash. */
	friend uint32 GetTypeHash(const FString& S)
	{
		return FCrc::Strihash_DEPRECATED(S.Len(), *S);
	}

	FORCEINLINE TCHAR* begin()
	{
		return Data.data();
	}

	FORCEINLINE const TCHAR* begin() const
	{
		return Data.data();
	}

	FORCEINLINE TCHAR* end()
	{
		return Data.data() + Data.size();
	}

	FORCEINLINE const TCHAR* end() const
	{
		return Data.data() + Data.size();
	}

private:
	std::wstring Data;
};

/** The string itself. */
[[nodiscard]] inline const FString& LexToString(const FString& Value)
{
	return Value;
}

/** A moved string. */
[[nodiscard]] inline FString LexToString(FString&& Value)
{
	return MoveTemp(Value);
}

/** A copy of a string. */
[[nodiscard]] inline FString LexToString(const TCHAR* Value)
{
	return FString(Value);
}

/** "true" or "false". */
[[nodiscard]] inline FString LexToString(bool Value)
{
	return Value ? FString(TEXT("true")) : FString(TEXT("false"));
}

/** An integer in decimal. */
template<typename IntegerType>
	requires (std::is_integral_v<IntegerType> && !std::is_same_v<IntegerType, bool>)
[[nodiscard]] inline FString LexToString(IntegerType Value)
{
	if constexpr (std::is_signed_v<IntegerType>)
	{
		return FString::Printf(TEXT("%lld"), (long long)Value);
	}
	else
	{
		return FString::Printf(TEXT("%llu"), (unsigned long long)Value);
	}
}

/** A float formatted with %f. */
[[nodiscard]] inline FString LexToString(float Value)
{
	return FString::Printf(TEXT("%f"), Value);
}

/** A double formatted with %f. */
[[nodiscard]] inline FString LexToString(double Value)
{
	return FString::Printf(TEXT("%f"), Value);
}

/** A string to a string. */
inline void LexFromString(FString& OutValue, const TCHAR* Buffer)
{
	OutValue = Buffer;
}

/** A string to an int32. */
inline void LexFromString(int32& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi(Buffer);
}

/** A string to an int64. */
inline void LexFromString(int64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi64(Buffer);
}

/** A string to a float. */
inline void LexFromString(float& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atof(Buffer);
}

/** A string to a double. */
inline void LexFromString(double& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atod(Buffer);
}

/** A string to a bool. */
inline void LexFromString(bool& OutValue, const TCHAR* Buffer)
{
	OutValue = FString(Buffer).ToBool();
}
