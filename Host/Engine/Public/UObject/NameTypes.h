#pragma once

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "UObject/UnrealNames.h"

/** The longest name, in characters, including the terminator. */
#define NAME_SIZE 1024

/** Characters that may not appear in a name. */
#define INVALID_NAME_CHARACTERS TEXT("\"' ,\n\r\t")

/** Characters that may not appear in an object name. */
#define INVALID_OBJECTNAME_CHARACTERS TEXT("\"' ,/.:|&!~\n\r\t@#(){}[]=;^%$`")

/** Whether to add a name that is not in the name table yet. */
enum EFindName
{
	/** Find a name; return NAME_None if it does not exist. */
	FNAME_Find,

	/** Find a name or add it if it does not exist. */
	FNAME_Add,

	/** Find a name or add it; an existing entry keeps its case here. */
	FNAME_Replace_Not_Safe_For_Threading,
};

/** Whether a name comparison is case-sensitive. */
enum class ENameCase : uint8
{
	CaseSensitive,
	IgnoreCase,
};

/** The number of a name that has none. */
#define NAME_NO_NUMBER_INTERNAL 0

/** Turns an internal name number into the external one. */
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)

/** Turns an external name number into the internal one. */
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)

/** An interned, case-insensitive, case-preserving name with an optional number suffix ("Name_12"). */
class FName
{
public:
	/** NAME_None. */
	FName() = default;

	/** A hard-coded name. */
	FName(EName Name);

	/** A hard-coded name with an internal number. */
	FName(EName Name, int32 InNumber);

	/** Looks up or adds a name; null, "" and "None" give NAME_None. */
	FName(const WIDECHAR* Name, EFindName FindType = FNAME_Add);

	/** Looks up or adds a name; null, "" and "None" give NAME_None. */
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);

	/** Looks up or adds a name; null, "" and "None" give NAME_None. */
	FName(const UTF8CHAR* Name, EFindName FindType = FNAME_Add);

	/** Looks up or adds the first Len characters as a name. */
	FName(int32 Len, const WIDECHAR* Name, EFindName FindType = FNAME_Add);

	/** Looks up or adds the first Len characters as a name. */
	FName(int32 Len, const ANSICHAR* Name, EFindName FindType = FNAME_Add);

	/** Another name with a different internal number. */
	FName(FName Other, int32 InNumber);

	/** The name as text, with its number suffix. */
	[[nodiscard]] FString ToString() const;

	/** Writes the name as text, with its number suffix. */
	void ToString(FString& Out) const;

	/** Appends the name as text, with its number suffix. */
	void AppendString(FString& Out) const;

	/** The name without its number suffix. */
	[[nodiscard]] FString GetPlainNameString() const;

	/** The internal number (0 for none, else the suffix plus one). */
	[[nodiscard]] FORCEINLINE int32 GetNumber() const
	{
		return Number;
	}

	/** Sets the internal number. */
	FORCEINLINE void SetNumber(const int32 NewNumber)
	{
		Number = NewNumber;
	}

	/** Whether this is NAME_None. */
	[[nodiscard]] FORCEINLINE bool IsNone() const
	{
		return ComparisonIndex == 0 && Number == NAME_NO_NUMBER_INTERNAL;
	}

	/** Whether the name refers to an entry of the name table. */
	[[nodiscard]] bool IsValid() const;

	/** Compares two names, with or without case and number. */
	[[nodiscard]] bool IsEqual(const FName& Other, const ENameCase CompareMethod = ENameCase::IgnoreCase, const bool bCompareNumber = true) const;

	/** Case-insensitive lexical comparison; negative, zero or positive. */
	[[nodiscard]] int32 Compare(const FName& Other) const;

	/** Case-insensitive lexical ordering. */
	[[nodiscard]] FORCEINLINE bool LexicalLess(const FName& Other) const
	{
		return Compare(Other) < 0;
	}

	/** Ordering by table index; fast but not alphabetical. */
	[[nodiscard]] FORCEINLINE bool FastLess(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number;
	}

	/** Case-insensitive equality. */
	[[nodiscard]] FORCEINLINE bool operator==(const FName& Other) const
	{
		return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
	}

	[[nodiscard]] FORCEINLINE bool operator!=(const FName& Other) const
	{
		return !(*this == Other);
	}

	/** Equality with a hard-coded name. */
	[[nodiscard]] FORCEINLINE bool operator==(EName Other) const
	{
		return ComparisonIndex == (uint32)Other && Number == NAME_NO_NUMBER_INTERNAL;
	}

	[[nodiscard]] FORCEINLINE bool operator!=(EName Other) const
	{
		return !(*this == Other);
	}

	/** Case-insensitive lexical ordering. */
	[[nodiscard]] FORCEINLINE bool operator<(const FName& Other) const
	{
		return LexicalLess(Other);
	}

	/** Hash of the case-insensitive name and its number. */
	friend FORCEINLINE uint32 GetTypeHash(const FName& Name)
	{
		return HashCombineFast(Name.ComparisonIndex, (uint32)Name.Number);
	}

private:
	/** Builds the name from characters. */
	void HostInit(const TCHAR* Chars, int32 Len, EFindName FindType);

	/** The case-insensitive entry. */
	uint32 ComparisonIndex = 0;

	/** The case-preserving entry. */
	uint32 DisplayIndex = 0;

	/** The internal number. */
	int32 Number = NAME_NO_NUMBER_INTERNAL;
};

/** Predicate that orders names alphabetically. */
struct FNameLexicalLess
{
	FORCEINLINE bool operator()(const FName& A, const FName& B) const
	{
		return A.LexicalLess(B);
	}
};

/** Predicate that orders names by table index. */
struct FNameFastLess
{
	FORCEINLINE bool operator()(const FName& A, const FName& B) const
	{
		return A.FastLess(B);
	}
};

/** The name as text. */
[[nodiscard]] inline FString LexToString(const FName& Name)
{
	return Name.ToString();
}

/** A name from text. */
inline void LexFromString(FName& Name, const TCHAR* Str)
{
	Name = FName(Str);
}
