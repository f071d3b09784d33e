/*
 * Compares strings while ignoring the case of ASCII letters only, so the result does not depend on
 * a locale. The public overloads for each character type all end in one template, which takes a
 * maximum count.
 */
#include "GenericPlatform/GenericPlatformStricmp.h"

#include <type_traits>

namespace
{
	/** Lower-cases an ASCII letter; other code units are returned unchanged. */
	inline uint32 ToLowerAscii(uint32 Char)
	{
		return (Char >= 'A' && Char <= 'Z') ? Char + ('a' - 'A') : Char;
	}

	template<typename CharType>
	int32 CompareIgnoringAsciiCase(const CharType* String1, const CharType* String2, SIZE_T Count)
	{
		using FUnsigned = std::make_unsigned_t<CharType>;
		// The unlimited overloads pass the largest SIZE_T, so for them only a difference or the
		// shared terminator ends the loop.
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			// Going through the unsigned type keeps bytes above 127 from turning negative and
			// sorting before ASCII.
			const uint32 C1 = (uint32)(FUnsigned)String1[Index];
			const uint32 C2 = (uint32)(FUnsigned)String2[Index];
			if (C1 == C2)
			{
				if (C1 == 0)
				{
					return 0;
				}
				continue;
			}
			if (C1 < 128 && C2 < 128)
			{
				// 'a' against 'B' gives 97 - 98 = -1. A string that ends early compares its 0 with
				// a letter and so sorts first.
				const int32 Diff = (int32)ToLowerAscii(C1) - (int32)ToLowerAscii(C2);
				if (Diff != 0)
				{
					return Diff;
				}
				continue;
			}
			// With a code unit outside ASCII on either side, the raw values decide and no case is
			// folded.
			return (int32)C1 - (int32)C2;
		}
		return 0;
	}
}

int32 FGenericPlatformStricmp::Stricmp(const WIDECHAR* String1, const WIDECHAR* String2)
{
	return CompareIgnoringAsciiCase(String1, String2, (SIZE_T)-1);
}

int32 FGenericPlatformStricmp::Stricmp(const ANSICHAR* String1, const ANSICHAR* String2)
{
	return CompareIgnoringAsciiCase(String1, String2, (SIZE_T)-1);
}

int32 FGenericPlatformStricmp::Stricmp(const UTF8CHAR* String1, const UTF8CHAR* String2)
{
	return CompareIgnoringAsciiCase((const ANSICHAR*)String1, (const ANSICHAR*)String2, (SIZE_T)-1);
}

int32 FGenericPlatformStricmp::Strnicmp(const WIDECHAR* String1, const WIDECHAR* String2, SIZE_T Count)
{
	return CompareIgnoringAsciiCase(String1, String2, Count);
}

int32 FGenericPlatformStricmp::Strnicmp(const ANSICHAR* String1, const ANSICHAR* String2, SIZE_T Count)
{
	return CompareIgnoringAsciiCase(String1, String2, Count);
}

int32 FGenericPlatformStricmp::Strnicmp(const UTF8CHAR* String1, const UTF8CHAR* String2, SIZE_T Count)
{
	return CompareIgnoringAsciiCase((const ANSICHAR*)String1, (const ANSICHAR*)String2, Count);
}
