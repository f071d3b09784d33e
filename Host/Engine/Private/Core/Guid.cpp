/*
 * Formats, creates and parses GUIDs held as four 32-bit parts, A to D. Parsing narrows step by
 * step: the length of the text picks a format, that format's punctuation is checked and stripped,
 * and one routine reads the 32 digits left. New values come from a random engine shared by all
 * callers behind a lock.
 */
#include "Misc/Guid.h"

#include <mutex>
#include <random>

namespace
{
	// Returns -1 for a character that is not a hex digit, which ParseDigits relies on to reject
	// the text.
	int32 HexDigitValue(TCHAR Char)
	{
		if (Char >= TEXT('0') && Char <= TEXT('9'))
		{
			return Char - TEXT('0');
		}
		if (Char >= TEXT('a') && Char <= TEXT('f'))
		{
			return Char - TEXT('a') + 10;
		}
		if (Char >= TEXT('A') && Char <= TEXT('F'))
		{
			return Char - TEXT('A') + 10;
		}
		return -1;
	}

	/** Parses exactly 32 hex digits. */
	bool ParseDigits(const FString& Digits, FGuid& OutGuid)
	{
		if (Digits.Len() != 32)
		{
			return false;
		}
		uint32 Parts[4] = { 0, 0, 0, 0 };
		for (int32 Index = 0; Index < 32; ++Index)
		{
			const int32 Value = HexDigitValue(Digits[Index]);
			if (Value < 0)
			{
				return false;
			}
			// Eight digits fill each part, highest first: "1F" gives 1, then (1 << 4) | 15 = 31.
			// Index 8 starts the second part.
			Parts[Index / 8] = (Parts[Index / 8] << 4) | (uint32)Value;
		}
		// Written only once all digits have passed, so a failed parse leaves OutGuid as it was.
		OutGuid = FGuid(Parts[0], Parts[1], Parts[2], Parts[3]);
		return true;
	}

	/** Checks the hyphen positions of "00000000-0000-0000-0000-000000000000". */
	bool HasHyphensAt(const FString& Text, int32 Offset)
	{
		// The length is tested first, which keeps the indexing that follows within the text.
		return Text.Len() == Offset + 36 && Text[Offset + 8] == TEXT('-') && Text[Offset + 13] == TEXT('-') && Text[Offset + 18] == TEXT('-') && Text[Offset + 23] == TEXT('-');
	}
}

FString FGuid::ToString(EGuidFormats Format) const
{
	switch (Format)
	{
	case EGuidFormats::DigitsLower:
		return FString::Printf(TEXT("%08x%08x%08x%08x"), A, B, C, D);

	case EGuidFormats::DigitsWithHyphens:
		// B and C are each cut into two groups of four digits: a B of 0x12345678 prints as
		// "1234-5678". The low half of C joins D to form the last group of twelve.
		return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);

	case EGuidFormats::DigitsWithHyphensLower:
		return FString::Printf(TEXT("%08x-%04x-%04x-%04x-%04x%08x"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);

	case EGuidFormats::DigitsWithHyphensInBraces:
		return FString::Printf(TEXT("{%08X-%04X-%04X-%04X-%04X%08X}"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);

	case EGuidFormats::DigitsWithHyphensInParentheses:
		return FString::Printf(TEXT("(%08X-%04X-%04X-%04X-%04X%08X)"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);

	case EGuidFormats::HexValuesInBraces:
		// C and D are written as eight single bytes, highest byte first.
		return FString::Printf(TEXT("{0x%08X,0x%04X,0x%04X,{0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X}}"),
			A, B >> 16, B & 0xFFFF, C >> 24, (C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF, D >> 24, (D >> 16) & 0xFF, (D >> 8) & 0xFF, D & 0xFF);

	case EGuidFormats::UniqueObjectGuid:
		return FString::Printf(TEXT("%08X-%08X-%08X-%08X"), A, B, C, D);

	case EGuidFormats::Digits:
	default:
		return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D);
	}
}

FGuid FGuid::NewGuid()
{
	static std::mutex Mutex;
	// The shift binds tighter than the xor, so one random draw fills the low 32 bits of the seed
	// and the other the high 32. This runs once, on the first call.
	static std::mt19937_64 Engine { std::random_device{}() ^ (uint64)std::random_device{}() << 32 };
	// Drawing a number changes the engine's state, so threads must take turns.
	std::lock_guard<std::mutex> Lock(Mutex);
	FGuid Result;
	// Draws again in the unlikely case that the value is one IsValid rejects.
	do
	{
		const uint64 First = Engine();
		const uint64 Second = Engine();
		Result = FGuid((uint32)(First >> 32), (uint32)First, (uint32)(Second >> 32), (uint32)Second);
	}
	while (!Result.IsValid());
	return Result;
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	// Each length belongs to one layout: 32 digits alone, 35 with three hyphens, 36 with four, and
	// 38 with a pair of brackets as well.
	switch (GuidString.Len())
	{
	case 32:
		return ParseExact(GuidString, EGuidFormats::Digits, OutGuid);
	case 35:
		return ParseExact(GuidString, EGuidFormats::UniqueObjectGuid, OutGuid);
	case 36:
		return ParseExact(GuidString, EGuidFormats::DigitsWithHyphens, OutGuid);
	case 38:
		// Any first character other than a brace is tried as a parenthesis; ParseExact then checks
		// both ends.
		return GuidString[0] == TEXT('{')
			? ParseExact(GuidString, EGuidFormats::DigitsWithHyphensInBraces, OutGuid)
			: ParseExact(GuidString, EGuidFormats::DigitsWithHyphensInParentheses, OutGuid);
	default:
		return false;
	}
}

bool FGuid::ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid)
{
	switch (Format)
	{
	// Upper and lower case formats share a branch because the digit reader takes either case.
	case EGuidFormats::Digits:
	case EGuidFormats::DigitsLower:
		return ParseDigits(GuidString, OutGuid);

	case EGuidFormats::DigitsWithHyphens:
	case EGuidFormats::DigitsWithHyphensLower:
		// A stray fifth hyphen passes the position check but leaves 31 digits after the
		// replacement, which ParseDigits rejects.
		return HasHyphensAt(GuidString, 0) && ParseDigits(GuidString.Replace(TEXT("-"), TEXT("")), OutGuid);

	case EGuidFormats::DigitsWithHyphensInBraces:
		// The length test must stay first, as it guards the indexing of the last character.
		return GuidString.Len() == 38 && GuidString[0] == TEXT('{') && GuidString[37] == TEXT('}')
			&& HasHyphensAt(GuidString.Mid(1, 36), 0) && ParseDigits(GuidString.Mid(1, 36).Replace(TEXT("-"), TEXT("")), OutGuid);

	case EGuidFormats::DigitsWithHyphensInParentheses:
		return GuidString.Len() == 38 && GuidString[0] == TEXT('(') && GuidString[37] == TEXT(')')
			&& HasHyphensAt(GuidString.Mid(1, 36), 0) && ParseDigits(GuidString.Mid(1, 36).Replace(TEXT("-"), TEXT("")), OutGuid);

	case EGuidFormats::UniqueObjectGuid:
		return GuidString.Len() == 35 && GuidString[8] == TEXT('-') && GuidString[17] == TEXT('-') && GuidString[26] == TEXT('-')
			&& ParseDigits(GuidString.Replace(TEXT("-"), TEXT("")), OutGuid);

	default:
		// Formats without a branch above, HexValuesInBraces among them, can be printed but not
		// parsed.
		return false;
	}
}
