/*
 * Turns strings into small name values made of two table indexes and a number. One index stands
 * for the name without regard to case, the other for its exact spelling, and a suffix such as
 * "_12" is kept as the number instead of in the table. Constructors from text lead to HostInit,
 * which looks up or adds the entries under the table's lock. Converting back reads the spelling
 * and appends the number.
 */
#include "UObject/NameTypes.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
	/** The global name table: case-preserving entries plus a case-insensitive index. */
	struct FNameTable
	{
		std::mutex Mutex;
		// A name's index is its position here, so entries must never be removed or reordered.
		std::deque<std::wstring> DisplayEntries;
		std::unordered_map<std::wstring, uint32> DisplayLookup;
		// Maps the upper-case form to the index of the first spelling that was added.
		std::unordered_map<std::wstring, uint32> ComparisonLookup;

		FNameTable()
		{
			// "None" must take position 0, since HostInit leaves both indexes at 0 for empty or
			// unknown names.
			DisplayEntries.emplace_back(L"None");
			DisplayLookup.emplace(L"None", 0u);
			ComparisonLookup.emplace(L"NONE", 0u);
		}

		static FNameTable& Get()
		{
			// Never deleted, so names still work in destructors of static objects that run at
			// exit.
			static FNameTable* Table = new FNameTable();
			return *Table;
		}
	};

	std::wstring ToUpperKey(const std::wstring& In)
	{
		std::wstring Out(In);
		for (wchar_t& Char : Out)
		{
			Char = FCString::HostToUpper(Char);
		}
		return Out;
	}

	/** Splits a trailing "_123" into a number; returns the length of the plain part. */
	int32 SplitNumber(const TCHAR* Chars, int32 Len, int32& OutInternalNumber)
	{
		OutInternalNumber = NAME_NO_NUMBER_INTERNAL;
		int32 Digits = 0;
		// For "Actor_12" this counts two digits and finds the underscore at 5; the plain part is
		// then "Actor" with number 12.
		while (Digits < Len && Chars[Len - 1 - Digits] >= TEXT('0') && Chars[Len - 1 - Digits] <= TEXT('9'))
		{
			++Digits;
		}
		const int32 UnderscoreIndex = Len - 1 - Digits;
		// "_5" stays whole because nothing would be left before the underscore. The limit of ten
		// digits keeps the sum below from overflowing.
		if (Digits == 0 || Digits > 10 || UnderscoreIndex <= 0 || Chars[UnderscoreIndex] != TEXT('_'))
		{
			return Len;
		}
		// "A_01" stays whole, as a number 1 would print as "A_1" and lose the zero. "A_0" is still
		// split.
		if (Digits > 1 && Chars[UnderscoreIndex + 1] == TEXT('0'))
		{
			return Len;
		}
		int64 Value = 0;
		for (int32 Index = UnderscoreIndex + 1; Index < Len; ++Index)
		{
			Value = Value * 10 + (Chars[Index] - TEXT('0'));
		}
		// Ten digits can exceed an int32, hence the int64; values too large stay part of the text.
		if (Value >= (int64)MAX_int32)
		{
			return Len;
		}
		OutInternalNumber = NAME_EXTERNAL_TO_INTERNAL((int32)Value);
		return UnderscoreIndex;
	}
}

FName::FName(EName Name)
	: ComparisonIndex((uint32)Name)
	, DisplayIndex((uint32)Name)
	, Number(NAME_NO_NUMBER_INTERNAL)
{
}

FName::FName(EName Name, int32 InNumber)
	: ComparisonIndex((uint32)Name)
	, DisplayIndex((uint32)Name)
	, Number(InNumber)
{
}

FName::FName(const WIDECHAR* Name, EFindName FindType)
{
	HostInit(Name, Name ? FCString::Strlen(Name) : 0, FindType);
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
	const FString Converted(Name);
	HostInit(*Converted, Converted.Len(), FindType);
}

FName::FName(const UTF8CHAR* Name, EFindName FindType)
{
	const FString Converted(Name);
	HostInit(*Converted, Converted.Len(), FindType);
}

FName::FName(int32 Len, const WIDECHAR* Name, EFindName FindType)
{
	int32 ActualLen = 0;
	// Stops at Len or at a terminator, whichever comes first, so Len may be larger than the
	// string. A null Name counts as empty.
	while (Name && ActualLen < Len && Name[ActualLen])
	{
		++ActualLen;
	}
	HostInit(Name, ActualLen, FindType);
}

FName::FName(int32 Len, const ANSICHAR* Name, EFindName FindType)
{
	int32 ActualLen = 0;
	while (Name && ActualLen < Len && Name[ActualLen])
	{
		++ActualLen;
	}
	const FString Converted(ActualLen, Name);
	HostInit(*Converted, Converted.Len(), FindType);
}

FName::FName(FName Other, int32 InNumber)
	: ComparisonIndex(Other.ComparisonIndex)
	, DisplayIndex(Other.DisplayIndex)
	, Number(InNumber)
{
}

void FName::HostInit(const TCHAR* Chars, int32 Len, EFindName FindType)
{
	ComparisonIndex = 0;
	DisplayIndex = 0;
	Number = NAME_NO_NUMBER_INTERNAL;
	if (!Chars || Len <= 0)
	{
		return;
	}
	// Cut before the number is split off, so the suffix is judged on the shortened text.
	if (Len >= NAME_SIZE)
	{
		Len = NAME_SIZE - 1;
	}

	int32 InternalNumber = NAME_NO_NUMBER_INTERNAL;
	const int32 PlainLen = SplitNumber(Chars, Len, InternalNumber);
	const std::wstring Plain(Chars, (size_t)PlainLen);
	const std::wstring Key = ToUpperKey(Plain);

	FNameTable& Table = FNameTable::Get();
	std::lock_guard<std::mutex> Lock(Table.Mutex);

	auto ComparisonIt = Table.ComparisonLookup.find(Key);
	if (ComparisonIt == Table.ComparisonLookup.end())
	{
		if (FindType == FNAME_Find)
		{
			// Looking for an unknown name adds nothing and leaves the value as None, without a
			// number.
			return;
		}
		// The size before the push is the position the new entry will get; the lock keeps that
		// true.
		const uint32 NewIndex = (uint32)Table.DisplayEntries.size();
		Table.DisplayEntries.push_back(Plain);
		Table.DisplayLookup.emplace(Plain, NewIndex);
		Table.ComparisonLookup.emplace(Key, NewIndex);
		ComparisonIndex = NewIndex;
		DisplayIndex = NewIndex;
		Number = InternalNumber;
		return;
	}

	// The name is known in some spelling. "ACTOR" after "Actor" shares this index but gets a
	// display entry of its own.
	ComparisonIndex = ComparisonIt->second;
	Number = InternalNumber;
	auto DisplayIt = Table.DisplayLookup.find(Plain);
	if (DisplayIt != Table.DisplayLookup.end())
	{
		DisplayIndex = DisplayIt->second;
	}
	else if (FindType == FNAME_Find)
	{
		// A search adds no new spelling, so the name will show the one that was added first.
		DisplayIndex = ComparisonIndex;
	}
	else
	{
		const uint32 NewIndex = (uint32)Table.DisplayEntries.size();
		Table.DisplayEntries.push_back(Plain);
		Table.DisplayLookup.emplace(Plain, NewIndex);
		DisplayIndex = NewIndex;
	}
}

FString FName::GetPlainNameString() const
{
	FNameTable& Table = FNameTable::Get();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	const std::wstring& Entry = Table.DisplayEntries[DisplayIndex];
	// Copied into an FString while the lock is still held.
	return FString((int32)Entry.size(), Entry.c_str());
}

FString FName::ToString() const
{
	FString Out;
	AppendString(Out);
	return Out;
}

void FName::ToString(FString& Out) const
{
	Out.Reset();
	AppendString(Out);
}

void FName::AppendString(FString& Out) const
{
	Out += GetPlainNameString();
	// The number goes back on as text, so "Actor" with number 12 prints as "Actor_12" again.
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out += TEXT('_');
		Out.AppendInt(NAME_INTERNAL_TO_EXTERNAL(Number));
	}
}

bool FName::IsValid() const
{
	FNameTable& Table = FNameTable::Get();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	return ComparisonIndex < Table.DisplayEntries.size() && DisplayIndex < Table.DisplayEntries.size();
}

bool FName::IsEqual(const FName& Other, const ENameCase CompareMethod, const bool bCompareNumber) const
{
	// Display indexes differ between spellings, so comparing them makes the test case-sensitive.
	const bool bSameName = CompareMethod == ENameCase::IgnoreCase ? ComparisonIndex == Other.ComparisonIndex : DisplayIndex == Other.DisplayIndex;
	return bSameName && (!bCompareNumber || Number == Other.Number);
}

int32 FName::Compare(const FName& Other) const
{
	if (ComparisonIndex == Other.ComparisonIndex)
	{
		// Same name apart from case: the numbers decide, as numbers, so "A_2" sorts before "A_10".
		return Number - Other.Number;
	}
	// Each call takes and releases the table lock by itself. Holding it here would deadlock, since
	// std::mutex can't be locked twice by one thread.
	const FString A = GetPlainNameString();
	const FString B = Other.GetPlainNameString();
	return FCString::Stricmp(*A, *B);
}
