#pragma once

#include "HAL/Platform.h"
#include "GenericPlatform/GenericPlatformStricmp.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <type_traits>

/** Whether a search is case-sensitive. */
namespace ESearchCase
{
	enum Type
	{
		/** Case sensitive. Upper/lower casing must match for strings to be considered equal. */
		CaseSensitive,

		/** Ignore case. Upper/lower casing does not matter when making a comparison. */
		IgnoreCase,
	};
}

/** The direction of a search. */
namespace ESearchDir
{
	enum Type
	{
		/** Search from the start, moving forward through the string. */
		FromStart,

		/** Search from the end, moving backward through the string. */
		FromEnd,
	};
}

/** C-string helpers for one character type. */
template<typename T>
struct TCString
{
	typedef T CharType;

	/** Stand-in only: upper-cases an ASCII letter. */
	static constexpr CharType HostToUpper(CharType Char)
	{
		return (Char >= (CharType)'a' && Char <= (CharType)'z') ? (CharType)(Char - ((CharType)'a' - (CharType)'A')) : Char;
	}

	/** Stand-in only: lower-cases an ASCII letter. */
	static constexpr CharType HostToLower(CharType Char)
	{
		return (Char >= (CharType)'A' && Char <= (CharType)'Z') ? (CharType)(Char + ((CharType)'a' - (CharType)'A')) : Char;
	}

	/** The length of a null-terminated string. */
	static FORCEINLINE int32 Strlen(const CharType* String)
	{
		int32 Length = 0;
		while (String[Length])
		{
			++Length;
		}
		return Length;
	}

	/** Case-sensitive comparison; negative, zero or positive. */
	static FORCEINLINE int32 Strcmp(const CharType* String1, const CharType* String2)
	{
		return Strncmp(String1, String2, (SIZE_T)-1);
	}

	/** Case-sensitive comparison of at most Count characters. */
	static FORCEINLINE int32 Strncmp(const CharType* String1, const CharType* String2, SIZE_T Count)
	{
		using FUnsigned = std::make_unsigned_t<CharType>;
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			const int32 C1 = (int32)(FUnsigned)String1[Index];
			const int32 C2 = (int32)(FUnsigned)String2[Index];
			if (C1 != C2)
			{
				return C1 - C2;
			}
			if (C1 == 0)
			{
				return 0;
			}
		}
		return 0;
	}

	/** Case-insensitive comparison (ASCII letters only). */
	static FORCEINLINE int32 Stricmp(const CharType* String1, const CharType* String2)
	{
		return FGenericPlatformStricmp::Stricmp(String1, String2);
	}

	/** Case-insensitive comparison of at most Count characters (ASCII letters only). */
	static FORCEINLINE int32 Strnicmp(const CharType* String1, const CharType* String2, SIZE_T Count)
	{
		return FGenericPlatformStricmp::Strnicmp(String1, String2, Count);
	}

	/** The first occurrence of Find in String, or null. */
	static const CharType* Strstr(const CharType* String, const CharType* Find)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const int32 FindLen = Strlen(Find);
		for (const CharType* Cursor = String; ; ++Cursor)
		{
			if (Strncmp(Cursor, Find, (SIZE_T)FindLen) == 0)
			{
				return Cursor;
			}
			if (!*Cursor)
			{
				return nullptr;
			}
		}
	}

	/** The first occurrence of Find in String, or null. */
	static CharType* Strstr(CharType* String, const CharType* Find)
	{
		return const_cast<CharType*>(Strstr((const CharType*)String, Find));
	}

	/** The first case-insensitive occurrence of Find in String, or null. */
	static const CharType* Stristr(const CharType* String, const CharType* Find)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const int32 FindLen = Strlen(Find);
		for (const CharType* Cursor = String; ; ++Cursor)
		{
			if (Strnicmp(Cursor, Find, (SIZE_T)FindLen) == 0)
			{
				return Cursor;
			}
			if (!*Cursor)
			{
				return nullptr;
			}
		}
	}

	/** The first case-insensitive occurrence of Find in String, or null. */
	static CharType* Stristr(CharType* String, const CharType* Find)
	{
		return const_cast<CharType*>(Stristr((const CharType*)String, Find));
	}

	/** The first occurrence of a character, or null. */
	static const CharType* Strchr(const CharType* String, CharType Char)
	{
		for (; ; ++String)
		{
			if (*String == Char)
			{
				return String;
			}
			if (!*String)
			{
				return nullptr;
			}
		}
	}

	/** The last occurrence of a character, or null. */
	static const CharType* Strrchr(const CharType* String, CharType Char)
	{
		const CharType* Last = nullptr;
		for (; ; ++String)
		{
			if (*String == Char)
			{
				Last = String;
			}
			if (!*String)
			{
				return Last;
			}
		}
	}

	/** Parses a base-10 int32. */
	static FORCEINLINE int32 Atoi(const CharType* String)
	{
		return (int32)Strtoi64(String, nullptr, 10);
	}

	/** Parses a base-10 int64. */
	static FORCEINLINE int64 Atoi64(const CharType* String)
	{
		return Strtoi64(String, nullptr, 10);
	}

	/** Parses a float. */
	static FORCEINLINE float Atof(const CharType* String)
	{
		return (float)Atod(String);
	}

	/** Parses a double. */
	static FORCEINLINE double Atod(const CharType* String)
	{
		if constexpr (std::is_same_v<CharType, WIDECHAR>)
		{
			return std::wcstod(String, nullptr);
		}
		else
		{
			return std::strtod((const ANSICHAR*)String, nullptr);
		}
	}

	/** Parses an int32 in the given base. */
	static FORCEINLINE int32 Strtoi(const CharType* Start, CharType** End, int32 Base)
	{
		return (int32)Strtoi64(Start, End, Base);
	}

	/** Parses an int64 in the given base. */
	static FORCEINLINE int64 Strtoi64(const CharType* Start, CharType** End, int32 Base)
	{
		if constexpr (std::is_same_v<CharType, WIDECHAR>)
		{
			return (int64)std::wcstoll(Start, End, Base);
		}
		else
		{
			return (int64)std::strtoll((const ANSICHAR*)Start, (ANSICHAR**)End, Base);
		}
	}

	/** Parses a uint64 in the given base. */
	static FORCEINLINE uint64 Strtoui64(const CharType* Start, CharType** End, int32 Base)
	{
		if constexpr (std::is_same_v<CharType, WIDECHAR>)
		{
			return (uint64)std::wcstoull(Start, End, Base);
		}
		else
		{
			return (uint64)std::strtoull((const ANSICHAR*)Start, (ANSICHAR**)End, Base);
		}
	}

	/** Whether the string is an optional sign, then digits with at most one '.'. */
	static bool IsNumeric(const CharType* Str)
	{
		if (*Str == (CharType)'-' || *Str == (CharType)'+')
		{
			++Str;
		}

		bool bHasDot = false;
		while (*Str != (CharType)'\0')
		{
			if (*Str == (CharType)'.')
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (!(*Str >= (CharType)'0' && *Str <= (CharType)'9'))
			{
				return false;
			}
			++Str;
		}
		return true;
	}
};

typedef TCString<TCHAR> FCString;
typedef TCString<ANSICHAR> FCStringAnsi;
typedef TCString<WIDECHAR> FCStringWide;
