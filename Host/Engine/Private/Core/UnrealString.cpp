/*
 * Implements a string class on top of a std::wstring named Data: building, joining, comparing,
 * searching, cutting, splitting and number conversion. Most overloads funnel into a few workers:
 * searches end in the Find that takes a length, cuts in Mid, path joins in PathAppend, and the
 * comparison operators in a comparison without case. The copying forms of trimming, replacing and
 * case change duplicate the string and call their Inline twin, while the Inline cutters assign the
 * copying result back. Positions are int32, with INDEX_NONE for not found.
 */
#include "Containers/UnrealString.h"

#include <cmath>
#include <cwchar>

namespace
{
	inline TCHAR ToUpperChar(TCHAR Char)
	{
		return FCString::HostToUpper(Char);
	}

	inline TCHAR ToLowerChar(TCHAR Char)
	{
		return FCString::HostToLower(Char);
	}

	inline bool IsWhitespaceChar(TCHAR Char)
	{
		switch ((uint32)Char)
		{
		case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
		case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
			return true;
		default:
			return (uint32)Char >= 0x2000 && (uint32)Char <= 0x200A;
		}
	}

	/** Compares Count characters at two places, with or without case. */
	inline bool CharsEqual(const TCHAR* A, const TCHAR* B, int32 Count, ESearchCase::Type SearchCase)
	{
		// Both places must hold Count readable characters, which callers check beforehand. A Count
		// of 0 compares equal.
		if (SearchCase == ESearchCase::CaseSensitive)
		{
			for (int32 Index = 0; Index < Count; ++Index)
			{
				if (A[Index] != B[Index])
				{
					return false;
				}
			}
			return true;
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (ToUpperChar(A[Index]) != ToUpperChar(B[Index]))
			{
				return false;
			}
		}
		return true;
	}

	inline int32 SafeStrlen(const TCHAR* Str)
	{
		return Str ? (int32)std::wcslen(Str) : 0;
	}

	/** Wildcard match of the characters [S, SEnd) against [W, WEnd). */
	bool WildcardMatch(const TCHAR* S, const TCHAR* SEnd, const TCHAR* W, const TCHAR* WEnd, ESearchCase::Type SearchCase)
	{
		// StarW remembers the latest star and StarS where the text after its run starts. On a
		// mismatch that star takes one more character and matching resumes behind it; earlier
		// stars need no second try. For "abcbd" against "a*bd", the star first takes nothing,
		// fails at c, then grows until it covers "bc" and "bd" matches.
		const TCHAR* StarW = nullptr;
		const TCHAR* StarS = nullptr;
		while (S < SEnd)
		{
			if (W < WEnd && *W == TEXT('*'))
			{
				StarW = W++;
				StarS = S;
			}
			else if (W < WEnd && (*W == TEXT('?') || CharsEqual(W, S, 1, SearchCase)))
			{
				++W;
				++S;
			}
			else if (StarW)
			{
				W = StarW + 1;
				S = ++StarS;
			}
			else
			{
				return false;
			}
		}
		// Leftover stars can match nothing, but other leftover pattern characters mean failure.
		// Empty text therefore matches an empty pattern and "*", but not "?".
		while (W < WEnd && *W == TEXT('*'))
		{
			++W;
		}
		return W == WEnd;
	}
}

FString::FString(const WIDECHAR* Str)
{
	if (Str)
	{
		Data.assign(Str);
	}
}

FString::FString(const ANSICHAR* Str)
	: Data(UE::Core::Private::HostUtf8ToWide(Str, Str ? (int32)std::strlen(Str) : 0))
{
}

FString::FString(const UTF8CHAR* Str)
	: FString((const ANSICHAR*)Str)
{
}

FString::FString(int32 InCount, const WIDECHAR* InSrc)
{
	// A null source or a count of zero or less leaves the string empty.
	if (InSrc && InCount > 0)
	{
		Data.assign(InSrc, (size_t)InCount);
	}
}

FString::FString(int32 InCount, const ANSICHAR* InSrc)
	: Data(UE::Core::Private::HostUtf8ToWide(InSrc, InCount))
{
}

FString& FString::operator=(const TCHAR* Str)
{
	if (Str)
	{
		// The text is copied before Data changes, because Str may point into this very string.
		std::wstring Copy(Str);
		Data.swap(Copy);
	}
	else
	{
		Data.clear();
	}
	return *this;
}

// Drops the text and its buffer: without slack it asks for the memory to be released, otherwise it
// swaps in a new buffer with the requested room. Reset, by contrast, keeps the buffer for reuse.
void FString::Empty(int32 Slack)
{
	Data.clear();
	if (Slack <= 0)
	{
		Data.shrink_to_fit();
	}
	else
	{
		std::wstring Fresh;
		Fresh.reserve((size_t)Slack);
		Data.swap(Fresh);
	}
}

void FString::Reset(int32 NewReservedSize)
{
	Data.clear();
	if (NewReservedSize > 0)
	{
		Data.reserve((size_t)NewReservedSize);
	}
}

void FString::Reserve(int32 CharacterCount)
{
	if (CharacterCount > 0)
	{
		Data.reserve((size_t)CharacterCount);
	}
}

void FString::Shrink()
{
	Data.shrink_to_fit();
}

FString& FString::Append(const FString& Text)
{
	Data.append(Text.Data);
	return *this;
}

FString& FString::Append(const TCHAR* Text)
{
	if (Text)
	{
		Data.append(Text);
	}
	return *this;
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
	check(Count >= 0);
	if (Text && Count > 0)
	{
		Data.append(Text, (size_t)Count);
	}
	return *this;
}

void FString::AppendChars(const TCHAR* Str, int32 Count)
{
	Append(Str, Count);
}

FString& FString::AppendChar(TCHAR InChar)
{
	// A terminator inside the text would cut it short for the functions that work on
	// null-terminated pointers.
	check(InChar != 0);
	Data.push_back(InChar);
	return *this;
}

void FString::AppendInt(int32 InNum)
{
	Data.append(std::to_wstring(InNum));
}

FString& FString::operator+=(const FString& Str)
{
	return Append(Str);
}

FString& FString::operator+=(const TCHAR* Str)
{
	return Append(Str);
}

FString& FString::operator+=(WIDECHAR InChar)
{
	return AppendChar(InChar);
}

FString& FString::operator+=(ANSICHAR InChar)
{
	// Going through uint8 keeps a signed char from being sign-extended: byte 0xE9 becomes
	// character 0xE9. This widens a single byte, whereas the ANSICHAR pointer constructor decodes
	// a whole sequence.
	return AppendChar((TCHAR)(uint8)InChar);
}

FString operator+(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result.Append(Rhs);
	return Result;
}

FString operator+(FString&& Lhs, const FString& Rhs)
{
	FString Result(MoveTemp(Lhs));
	Result.Append(Rhs);
	return Result;
}

FString operator+(const FString& Lhs, FString&& Rhs)
{
	// Takes over the right-hand buffer and inserts the left text in front, which saves copying the
	// right side.
	FString Result(MoveTemp(Rhs));
	Result.Data.insert(0, Lhs.Data);
	return Result;
}

FString operator+(FString&& Lhs, FString&& Rhs)
{
	FString Result(MoveTemp(Lhs));
	Result.Append(Rhs);
	return Result;
}

FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result.Append(Rhs);
	return Result;
}

FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	FString Result(MoveTemp(Lhs));
	Result.Append(Rhs);
	return Result;
}

FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result.Append(Rhs);
	return Result;
}

FString operator+(const TCHAR* Lhs, FString&& Rhs)
{
	FString Result(MoveTemp(Rhs));
	if (Lhs)
	{
		Result.Data.insert(0, Lhs);
	}
	return Result;
}

// Appends a path part and puts a slash between the two where neither side brings one. "Dir" with
// "File" and "Dir" with "/File" both give "Dir/File".
void FString::PathAppend(const TCHAR* Str, int32 StrLength)
{
	const int32 DataNum = Len();
	if (StrLength == 0 || !Str)
	{
		// An empty or null part just closes the path with a separator: "Dir" becomes "Dir/", while
		// "Dir/" and an empty string stay as they are.
		if (DataNum > 0 && Data.back() != TEXT('/') && Data.back() != TEXT('\\'))
		{
			Data.push_back(TEXT('/'));
		}
		return;
	}

	if (DataNum > 0)
	{
		if (Data.back() != TEXT('/') && Data.back() != TEXT('\\') && *Str != TEXT('/'))
		{
			Data.push_back(TEXT('/'));
		}
	}
	Data.append(Str, (size_t)StrLength);
}

FString& FString::operator/=(const FString& Str)
{
	// Adding the slash can reallocate Data and leave a pointer into it dangling, so appending a
	// string to itself works from a copy.
	if (&Str == this)
	{
		const FString Copy(Str);
		PathAppend(*Copy, Copy.Len());
		return *this;
	}
	PathAppend(*Str, Str.Len());
	return *this;
}

FString& FString::operator/=(const TCHAR* Str)
{
	PathAppend(Str, SafeStrlen(Str));
	return *this;
}

FString& FString::operator/=(const ANSICHAR* Str)
{
	const FString Converted(Str);
	PathAppend(*Converted, Converted.Len());
	return *this;
}

FString operator/(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

FString operator/(FString&& Lhs, const TCHAR* Rhs)
{
	FString Result(MoveTemp(Lhs));
	Result /= Rhs;
	return Result;
}

FString operator/(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

FString operator/(FString&& Lhs, const FString& Rhs)
{
	FString Result(MoveTemp(Lhs));
	Result /= Rhs;
	return Result;
}

FString operator/(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

bool operator==(const FString& Lhs, const FString& Rhs)
{
	// Equality ignores case, so "ABC" equals "abc". The length test rejects most unequal pairs
	// before the slower comparison.
	return Lhs.Len() == Rhs.Len() && FCString::Stricmp(*Lhs, *Rhs) == 0;
}

bool operator==(const FString& Lhs, const TCHAR* Rhs)
{
	// A null pointer compares like an empty string.
	return FCString::Stricmp(*Lhs, Rhs ? Rhs : TEXT("")) == 0;
}

bool operator==(const TCHAR* Lhs, const FString& Rhs)
{
	return FCString::Stricmp(Lhs ? Lhs : TEXT(""), *Rhs) == 0;
}

bool operator!=(const FString& Lhs, const FString& Rhs)
{
	return !(Lhs == Rhs);
}

bool operator!=(const FString& Lhs, const TCHAR* Rhs)
{
	return !(Lhs == Rhs);
}

bool operator!=(const TCHAR* Lhs, const FString& Rhs)
{
	return !(Lhs == Rhs);
}

bool operator<(const FString& Lhs, const FString& Rhs)
{
	// Ordering ignores case like equality, so strings that differ only in case are neither less
	// nor greater than each other.
	return FCString::Stricmp(*Lhs, *Rhs) < 0;
}

bool operator<(const FString& Lhs, const TCHAR* Rhs)
{
	return FCString::Stricmp(*Lhs, Rhs ? Rhs : TEXT("")) < 0;
}

bool operator<(const TCHAR* Lhs, const FString& Rhs)
{
	return FCString::Stricmp(Lhs ? Lhs : TEXT(""), *Rhs) < 0;
}

bool operator<=(const FString& Lhs, const FString& Rhs)
{
	return FCString::Stricmp(*Lhs, *Rhs) <= 0;
}

bool operator>(const FString& Lhs, const FString& Rhs)
{
	return FCString::Stricmp(*Lhs, *Rhs) > 0;
}

bool operator>=(const FString& Lhs, const FString& Rhs)
{
	return FCString::Stricmp(*Lhs, *Rhs) >= 0;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		// Use this branch when case matters, since operator== does not look at it.
		return Data == Other.Data;
	}
	return *this == Other;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return FCString::Strcmp(**this, *Other);
	}
	return FCString::Stricmp(**this, *Other);
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (SubStr == nullptr)
	{
		return INDEX_NONE;
	}
	return Find(SubStr, SafeStrlen(SubStr), SearchCase, SearchDir, StartPosition);
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	return Find(*SubStr, SubStr.Len(), SearchCase, SearchDir, StartPosition);
}

// The other Find overloads and Contains end up here. Returns the index of the match counted from
// the start of the string in both directions, or INDEX_NONE, also for a null pointer or a negative
// length.
int32 FString::Find(const TCHAR* SubStr, int32 InSubStrLen, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (SubStr == nullptr || InSubStrLen < 0)
	{
		return INDEX_NONE;
	}
	const int32 ThisLen = Len();
	if (SearchDir == ESearchDir::FromStart)
	{
		int32 Start = 0;
		if (StartPosition != INDEX_NONE)
		{
			// Out-of-range starts are pulled to the nearest end instead of failing.
			Start = StartPosition < 0 ? 0 : (StartPosition > ThisLen ? ThisLen : StartPosition);
		}
		// An empty search text has no first letter to test below, so it takes the plain loop,
		// where it matches at Start at once.
		if (InSubStrLen == 0 || SearchCase == ESearchCase::CaseSensitive)
		{
			for (int32 Index = Start; Index + InSubStrLen <= ThisLen; ++Index)
			{
				if (CharsEqual(Data.data() + Index, SubStr, InSubStrLen, SearchCase))
				{
					return Index;
				}
			}
			return INDEX_NONE;
		}
		// As TCString::Strnistr: the first letter is tested alone, the rest only where it matches.
		const TCHAR FindInitial = ToUpperChar(SubStr[0]);
		const TCHAR* const Chars = Data.data();
		// The last place where the whole search text still fits: length 5 with 2 characters to
		// find gives index 3.
		const TCHAR* const LastChance = Chars + ThisLen - InSubStrLen;
		for (const TCHAR* Candidate = Chars + Start; Candidate <= LastChance; ++Candidate)
		{
			if (ToUpperChar(*Candidate) != FindInitial)
			{
				continue;
			}
			// The first letter has already matched, so counting begins at 1.
			int32 Matched = 1;
			while (Matched < InSubStrLen && ToUpperChar(Candidate[Matched]) == ToUpperChar(SubStr[Matched]))
			{
				++Matched;
			}
			if (Matched == InSubStrLen)
			{
				return (int32)(Candidate - Chars);
			}
		}
		return INDEX_NONE;
	}

	int32 End = ThisLen;
	if (StartPosition != INDEX_NONE && StartPosition < ThisLen)
	{
		// Searching backwards, StartPosition is an exclusive end that the whole match must lie
		// before. In "abab", looking for "ab" with StartPosition 3 tries index 1 and finds index
		// 0. A position at or beyond the length searches the full string.
		End = StartPosition < 0 ? 0 : StartPosition;
	}
	// Empty search text counts as one character long, so the result is a real character position:
	// 2 for "abc", and INDEX_NONE for an empty string.
	const int32 SearchLen = InSubStrLen > 0 ? InSubStrLen : 1;
	for (int32 Index = End - SearchLen; Index >= 0; --Index)
	{
		if (CharsEqual(Data.data() + Index, SubStr, InSubStrLen, SearchCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
}

bool FString::Contains(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	const size_t Found = Data.find(InChar);
	// Index is overwritten on failure too, with INDEX_NONE.
	Index = Found == std::wstring::npos ? INDEX_NONE : (int32)Found;
	return Index != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	const size_t Found = Data.rfind(InChar);
	Index = Found == std::wstring::npos ? INDEX_NONE : (int32)Found;
	return Index != INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	const int32 PrefixLen = SafeStrlen(InPrefix);
	// An empty or null prefix gives false. The length test has to come before CharsEqual, which
	// would otherwise read beyond the text.
	return PrefixLen > 0 && PrefixLen <= Len() && CharsEqual(Data.data(), InPrefix, PrefixLen, SearchCase);
}

bool FString::StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase) const
{
	return StartsWith(*InPrefix, SearchCase);
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	const int32 SuffixLen = SafeStrlen(InSuffix);
	return SuffixLen > 0 && SuffixLen <= Len() && CharsEqual(Data.data() + (Len() - SuffixLen), InSuffix, SuffixLen, SearchCase);
}

bool FString::EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(*InSuffix, SearchCase);
}

bool FString::RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase)
{
	if (!StartsWith(InPrefix, SearchCase))
	{
		return false;
	}
	RemoveAt(0, SafeStrlen(InPrefix));
	return true;
}

bool FString::RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase)
{
	// The copy keeps the pointer valid when the prefix is this same string.
	return RemoveFromStart(*FString(InPrefix), SearchCase);
}

bool FString::RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase)
{
	if (!EndsWith(InSuffix, SearchCase))
	{
		return false;
	}
	const int32 SuffixLen = SafeStrlen(InSuffix);
	// EndsWith has confirmed that the suffix fits, so the start index cannot be negative.
	RemoveAt(Len() - SuffixLen, SuffixLen);
	return true;
}

bool FString::RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase)
{
	return RemoveFromEnd(*FString(InSuffix), SearchCase);
}

bool FString::MatchesWildcard(const TCHAR* Wildcard, ESearchCase::Type SearchCase) const
{
	const int32 WildcardLen = SafeStrlen(Wildcard);
	// A null pattern has length 0 and therefore matches only an empty string.
	return WildcardMatch(Data.data(), Data.data() + Data.size(), Wildcard, Wildcard + WildcardLen, SearchCase);
}

bool FString::MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase) const
{
	return MatchesWildcard(*Wildcard, SearchCase);
}

FString FString::Left(int32 Count) const
{
	return Mid(0, Count < 0 ? 0 : Count);
}

FString FString::LeftChop(int32 Count) const
{
	// Chopping more than there is leaves an empty string, and a negative count chops nothing.
	const int64 Keep = (int64)Len() - (int64)(Count < 0 ? 0 : Count);
	return Mid(0, Keep < 0 ? 0 : (int32)Keep);
}

FString FString::Right(int32 Count) const
{
	const int32 Keep = Count < 0 ? 0 : (Count > Len() ? Len() : Count);
	return Mid(Len() - Keep, Keep);
}

FString FString::RightChop(int32 Count) const
{
	return Mid(Count < 0 ? 0 : Count);
}

// The other cutters rely on this one to bring their range into the string. A negative Count gives
// an empty result.
FString FString::Mid(int32 Start, int32 Count) const
{
	if (Count < 0)
	{
		return FString();
	}
	const int64 ThisLen = Len();
	int64 First = Start < 0 ? 0 : (Start > ThisLen ? ThisLen : Start);
	// The end is computed from Start as passed, before clamping, so a negative Start uses up part
	// of Count: Mid(-2, 5) returns the first three characters. The 64-bit sum keeps a very large
	// Count from overflowing.
	int64 Last = (int64)Start + (int64)Count;
	// An end before First is raised to it, giving an empty result instead of a negative length.
	Last = Last < First ? First : (Last > ThisLen ? ThisLen : Last);
	FString Result;
	Result.Data.assign(Data, (size_t)First, (size_t)(Last - First));
	return Result;
}

void FString::LeftInline(int32 Count, EAllowShrinking AllowShrinking)
{
	*this = Left(Count);
	if (AllowShrinking == EAllowShrinking::Yes)
	{
		Shrink();
	}
}

void FString::LeftChopInline(int32 Count, EAllowShrinking AllowShrinking)
{
	*this = LeftChop(Count);
	if (AllowShrinking == EAllowShrinking::Yes)
	{
		Shrink();
	}
}

void FString::RightInline(int32 Count, EAllowShrinking AllowShrinking)
{
	*this = Right(Count);
	if (AllowShrinking == EAllowShrinking::Yes)
	{
		Shrink();
	}
}

void FString::RightChopInline(int32 Count, EAllowShrinking AllowShrinking)
{
	*this = RightChop(Count);
	if (AllowShrinking == EAllowShrinking::Yes)
	{
		Shrink();
	}
}

void FString::MidInline(int32 Start, int32 Count, EAllowShrinking AllowShrinking)
{
	*this = Mid(Start, Count);
	if (AllowShrinking == EAllowShrinking::Yes)
	{
		Shrink();
	}
}

FString FString::ToLower() const
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

void FString::ToLowerInline()
{
	// Characters are mapped one to one, so the length does not change.
	for (TCHAR& Char : Data)
	{
		Char = ToLowerChar(Char);
	}
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : Data)
	{
		Char = ToUpperChar(Char);
	}
}

FString FString::TrimStartAndEnd() const
{
	FString Result(*this);
	Result.TrimStartAndEndInline();
	return Result;
}

FString FString::TrimStart() const
{
	FString Result(*this);
	Result.TrimStartInline();
	return Result;
}

FString FString::TrimEnd() const
{
	FString Result(*this);
	Result.TrimEndInline();
	return Result;
}

void FString::TrimStartAndEndInline()
{
	// With the end trimmed first, erasing at the front has fewer characters to move. A string of
	// nothing but whitespace is already empty after the first step.
	TrimEndInline();
	TrimStartInline();
}

void FString::TrimStartInline()
{
	size_t Pos = 0;
	while (Pos < Data.size() && IsWhitespaceChar(Data[Pos]))
	{
		++Pos;
	}
	Data.erase(0, Pos);
}

void FString::TrimEndInline()
{
	size_t End = Data.size();
	while (End > 0 && IsWhitespaceChar(Data[End - 1]))
	{
		--End;
	}
	Data.erase(End);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

// Builds the new text in a single pass and returns the number of replacements. Replaced text is
// not searched again: in "aaa", replacing "aa" with "a" gives "aa" and a count of 1.
int32 FString::ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase)
{
	const int32 SearchLen = SafeStrlen(SearchText);
	// An empty search text would match at every position without moving Index, and the loop would
	// not end.
	if (SearchLen == 0 || IsEmpty())
	{
		return 0;
	}
	// A null replacement acts as an empty one, which deletes the matches.
	const std::wstring Replacement(ReplacementText ? ReplacementText : TEXT(""));
	std::wstring Result;
	Result.reserve(Data.size());
	int32 Count = 0;
	int32 Index = 0;
	const int32 ThisLen = Len();
	while (Index < ThisLen)
	{
		if (Index + SearchLen <= ThisLen && CharsEqual(Data.data() + Index, SearchText, SearchLen, SearchCase))
		{
			Result += Replacement;
			Index += SearchLen;
			++Count;
		}
		else
		{
			Result.push_back(Data[(size_t)Index]);
			++Index;
		}
	}
	if (Count > 0)
	{
		// Data stays unchanged until this swap, so SearchText may point into it during the loop.
		Data.swap(Result);
	}
	return Count;
}

void FString::ReplaceCharInline(const TCHAR SearchChar, const TCHAR ReplacementChar, ESearchCase::Type SearchCase)
{
	// For a character without separate upper and lower forms, such as a digit, the exact test is
	// enough and the conversion of each character is saved.
	const bool bIgnoreCase = SearchCase == ESearchCase::IgnoreCase && ToUpperChar(SearchChar) != ToLowerChar(SearchChar);
	for (TCHAR& Char : Data)
	{
		if (Char == SearchChar || (bIgnoreCase && ToUpperChar(Char) == ToUpperChar(SearchChar)))
		{
			Char = ReplacementChar;
		}
	}
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 InPos = Find(InS, SearchCase, SearchDir);
	// On failure neither output is written.
	if (InPos < 0)
	{
		return false;
	}
	// Both parts are built before either output is assigned, because LeftS or RightS may be this
	// string. Splitting "a=b=c" at "=" gives "a" and "b=c" from the start, or "a=b" and "c" from
	// the end.
	const FString LeftPart = Left(InPos);
	const FString RightPart = Mid(InPos + InS.Len());
	if (LeftS)
	{
		*LeftS = LeftPart;
	}
	if (RightS)
	{
		*RightS = RightPart;
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* pchDelim, bool InCullEmpty) const
{
	check(pchDelim);
	OutArray.Reset();
	const int32 DelimLength = SafeStrlen(pchDelim);
	if (DelimLength == 0)
	{
		// Without a delimiter the whole string is the single part, left out only when it is empty
		// and empty parts are culled.
		if (!IsEmpty() || !InCullEmpty)
		{
			OutArray.Add(*this);
		}
		return OutArray.Num();
	}
	int32 Start = 0;
	const int32 ThisLen = Len();
	while (true)
	{
		const int32 At = Find(pchDelim, DelimLength, ESearchCase::CaseSensitive, ESearchDir::FromStart, Start);
		const int32 PartEnd = At == INDEX_NONE ? ThisLen : At;
		// Without culling, "a,,b" gives "a", an empty part and "b", and a trailing delimiter adds
		// an empty part at the end. With culling just "a" and "b" remain.
		if (!InCullEmpty || PartEnd > Start)
		{
			OutArray.Add(Mid(Start, PartEnd - Start));
		}
		if (At == INDEX_NONE)
		{
			break;
		}
		Start = At + DelimLength;
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* pchExtraDelim, bool InCullEmpty) const
{
	OutArray.Reset();
	const int32 ExtraLen = SafeStrlen(pchExtraDelim);
	int32 Start = 0;
	int32 Index = 0;
	const int32 ThisLen = Len();
	// The loop runs one step past the last character so that the end of the text closes the final
	// part.
	while (Index <= ThisLen)
	{
		int32 DelimLen = 0;
		if (Index < ThisLen)
		{
			// Each whitespace character is a delimiter by itself, so two spaces in a row enclose
			// an empty part unless those are culled.
			if (IsWhitespaceChar(Data[(size_t)Index]))
			{
				DelimLen = 1;
			}
			else if (ExtraLen > 0 && Index + ExtraLen <= ThisLen && CharsEqual(Data.data() + Index, pchExtraDelim, ExtraLen, ESearchCase::CaseSensitive))
			{
				DelimLen = ExtraLen;
			}
		}
		if (DelimLen > 0 || Index == ThisLen)
		{
			if (!InCullEmpty || Index > Start)
			{
				OutArray.Add(Mid(Start, Index - Start));
			}
			// At the end of the text no delimiter was found, and stepping by 1 is what ends the
			// loop.
			Index += DelimLen > 0 ? DelimLen : 1;
			Start = Index;
		}
		else
		{
			++Index;
		}
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty) const
{
	OutArray.Reset();
	int32 Start = 0;
	const int32 ThisLen = Len();
	for (int32 Index = 0; Index <= ThisLen; ++Index)
	{
		if (Index == ThisLen || Data[(size_t)Index] == TEXT('\n') || Data[(size_t)Index] == TEXT('\r'))
		{
			if (!InCullEmpty || Index > Start)
			{
				OutArray.Add(Mid(Start, Index - Start));
			}
			// A carriage return followed by a line feed counts as one break, so "a\r\nb" gives two
			// lines. Either character alone also ends a line. Without culling, a final break
			// leaves an empty last line.
			if (Index + 1 < ThisLen && Data[(size_t)Index] == TEXT('\r') && Data[(size_t)Index + 1] == TEXT('\n'))
			{
				++Index;
			}
			Start = Index + 1;
		}
	}
	return OutArray.Num();
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	check(Index >= 0 && Index <= Len());
	// A null character is ignored here, where AppendChar would trip its check.
	if (Character != 0)
	{
		Data.insert((size_t)Index, 1, Character);
	}
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	check(Index >= 0 && Index <= Len());
	// The copy allows a string to be inserted into itself.
	const std::wstring Copy(Characters.Data);
	Data.insert((size_t)Index, Copy);
}

void FString::RemoveAt(int32 Index, int32 Count, EAllowShrinking AllowShrinking)
{
	check(Index >= 0 && Count >= 0 && Index + Count <= Len());
	Data.erase((size_t)Index, (size_t)Count);
	// Memory is released only for a buffer above 64 characters that is less than a quarter full:
	// with capacity 200, 49 remaining characters qualify and 50 do not. Repeated small removals
	// thus seldom reallocate.
	if (AllowShrinking == EAllowShrinking::Yes && Data.capacity() > 64 && Data.size() * 4 < Data.capacity())
	{
		Data.shrink_to_fit();
	}
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	RemoveAt(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
}

bool FString::IsNumeric() const
{
	if (IsEmpty())
	{
		return false;
	}
	return FCString::IsNumeric(**this);
}

bool FString::ToBool() const
{
	// These comparisons ignore case, so "TRUE" counts. Other text is read as an integer: "2" is
	// true, while "0" and "false" both read as 0.
	if (*this == TEXT("true") || *this == TEXT("yes") || *this == TEXT("on"))
	{
		return true;
	}
	return FCString::Atoi(**this) != 0;
}

FString FString::FromInt(int32 Num)
{
	FString Result;
	Result.AppendInt(Num);
	return Result;
}

FString FString::SanitizeFloat(double InFloat, const int32 InMinFractionalDigits)
{
	// Values that are not finite leave early as words, without regard to the minimum digits.
	if (std::isnan(InFloat))
	{
		return FString(TEXT("nan"));
	}
	if (std::isinf(InFloat))
	{
		return FString(InFloat < 0 ? TEXT("-inf") : TEXT("inf"));
	}

	// %f writes six decimals, so 1.5 starts as 1.500000 and smaller fractions round away.
	FString TempString = FString::Printf(TEXT("%f"), InFloat);
	if (!TempString.IsNumeric())
	{
		return TempString;
	}

	int32 DotIndex = INDEX_NONE;
	TempString.FindChar(TEXT('.'), DotIndex);
	if (DotIndex == INDEX_NONE)
	{
		if (InMinFractionalDigits > 0)
		{
			TempString += TEXT(".");
			TempString += ChrN(InMinFractionalDigits, TEXT('0'));
		}
		return TempString;
	}

	int32 End = TempString.Len();
	// MinEnd is the shortest length allowed. For 2.000000 with a minimum of 1 it is 3, leaving
	// 2.0; with a minimum of 0 it is the position of the dot.
	const int32 MinEnd = InMinFractionalDigits > 0 ? DotIndex + 1 + InMinFractionalDigits : DotIndex;
	while (End > MinEnd && TempString[End - 1] == TEXT('0'))
	{
		--End;
	}
	// When the fraction is gone, the bare dot goes too: 2. becomes 2.
	if (End == DotIndex + 1)
	{
		End = DotIndex;
	}
	TempString.LeftInline(End, EAllowShrinking::No);
	// Asking for more than six decimals pads with zeros: 1.5 with a minimum of 8 becomes
	// 1.50000000.
	while (TempString.Len() < MinEnd)
	{
		TempString += TEXT('0');
	}
	return TempString;
}

FString FString::Chr(TCHAR Ch)
{
	FString Result;
	// The null character gives an empty string rather than one holding a terminator.
	if (Ch != 0)
	{
		Result.Data.push_back(Ch);
	}
	return Result;
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	FString Result;
	// A count of zero or less gives an empty string; a negative one cast to size_t would be
	// enormous.
	if (NumCharacters > 0)
	{
		Result.Data.assign((size_t)NumCharacters, Char);
	}
	return Result;
}
