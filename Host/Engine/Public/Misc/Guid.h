#pragma once

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

/** The text forms of a GUID. */
enum class EGuidFormats
{
	/** 32 upper-case hex digits: 00000000000000000000000000000000 */
	Digits,

	/** 32 lower-case hex digits: 00000000000000000000000000000000 */
	DigitsLower,

	/** Upper-case hex digits with hyphens: 00000000-0000-0000-0000-000000000000 */
	DigitsWithHyphens,

	/** Lower-case hex digits with hyphens: 00000000-0000-0000-0000-000000000000 */
	DigitsWithHyphensLower,

	/** Hex digits with hyphens in braces: {00000000-0000-0000-0000-000000000000} */
	DigitsWithHyphensInBraces,

	/** Hex digits with hyphens in parentheses: (00000000-0000-0000-0000-000000000000) */
	DigitsWithHyphensInParentheses,

	/** Comma-separated hex values in braces: {0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}} */
	HexValuesInBraces,

	/** The form used by unique object GUIDs: 00000000-00000000-00000000-00000000 */
	UniqueObjectGuid,

	/** Base64 characters with dashes and underscores instead of pluses and slashes (22 characters). */
	Short,

	/** Base36 characters (25 characters). */
	Base36Encoded,
};

/** A globally unique identifier made of four 32-bit parts. */
struct FGuid
{
	/** All zero, which is invalid. */
	constexpr FGuid()
		: A(0)
		, B(0)
		, C(0)
		, D(0)
	{
	}

	/** A GUID from its four parts. */
	explicit constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD)
		: A(InA)
		, B(InB)
		, C(InC)
		, D(InD)
	{
	}

	/** Parses any of the hex forms; all zero if the text is not a GUID. */
	explicit FGuid(const FString& InGuidStr)
	{
		if (!Parse(InGuidStr, *this))
		{
			Invalidate();
		}
	}

	[[nodiscard]] friend bool operator==(const FGuid& X, const FGuid& Y)
	{
		return ((X.A ^ Y.A) | (X.B ^ Y.B) | (X.C ^ Y.C) | (X.D ^ Y.D)) == 0;
	}

	[[nodiscard]] friend bool operator!=(const FGuid& X, const FGuid& Y)
	{
		return !(X == Y);
	}

	[[nodiscard]] friend bool operator<(const FGuid& X, const FGuid& Y)
	{
		return ((X.A < Y.A) ? true : ((X.A > Y.A) ? false :
			((X.B < Y.B) ? true : ((X.B > Y.B) ? false :
			((X.C < Y.C) ? true : ((X.C > Y.C) ? false :
			((X.D < Y.D) ? true : false)))))));
	}

	/** One of the four parts. */
	[[nodiscard]] uint32& operator[](int32 Index)
	{
		checkSlow(Index >= 0 && Index < 4);
		switch (Index)
		{
		case 0: return A;
		case 1: return B;
		case 2: return C;
		default: return D;
		}
	}

	/** One of the four parts. */
	[[nodiscard]] const uint32& operator[](int32 Index) const
	{
		checkSlow(Index >= 0 && Index < 4);
		switch (Index)
		{
		case 0: return A;
		case 1: return B;
		case 2: return C;
		default: return D;
		}
	}

	/** Sets all parts to zero. */
	void Invalidate()
	{
		A = B = C = D = 0;
	}

	/** Whether any part is non-zero. */
	[[nodiscard]] bool IsValid() const
	{
		return ((A | B | C | D) != 0);
	}

	/** The GUID as text. */
	[[nodiscard]] FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;

	/** A new random GUID; never all zero. */
	[[nodiscard]] static FGuid NewGuid();

	/** Parses any of the hex forms; returns whether it worked. */
	static bool Parse(const FString& GuidString, FGuid& OutGuid);

	/** Parses the given form; returns whether it worked. */
	static bool ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid);

	friend uint32 GetTypeHash(const FGuid& Guid)
	{
		return HashCombine(HashCombine(Guid.A, Guid.B), HashCombine(Guid.C, Guid.D));
	}

	/** Holds the first component. */
	uint32 A;

	/** Holds the second component. */
	uint32 B;

	/** Holds the third component. */
	uint32 C;

	/** Holds the fourth component. */
	uint32 D;
};

/** The GUID as text. */
[[nodiscard]] inline FString LexToString(const FGuid& Value)
{
	return Value.ToString();
}
