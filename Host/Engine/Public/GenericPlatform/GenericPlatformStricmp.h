#pragma once

#include "HAL/Platform.h"

/** Case-insensitive string comparison that folds ASCII letters only. */
struct FGenericPlatformStricmp
{
	/** Compares two wide strings; negative, zero or positive. */
	static int32 Stricmp(const WIDECHAR* String1, const WIDECHAR* String2);
	/** Compares two ANSI strings; negative, zero or positive. */
	static int32 Stricmp(const ANSICHAR* String1, const ANSICHAR* String2);
	/** Compares two UTF-8 strings; negative, zero or positive. */
	static int32 Stricmp(const UTF8CHAR* String1, const UTF8CHAR* String2);

	/** Compares at most Count characters of two wide strings. */
	static int32 Strnicmp(const WIDECHAR* String1, const WIDECHAR* String2, SIZE_T Count);
	/** Compares at most Count characters of two ANSI strings. */
	static int32 Strnicmp(const ANSICHAR* String1, const ANSICHAR* String2, SIZE_T Count);
	/** Compares at most Count code units of two UTF-8 strings. */
	static int32 Strnicmp(const UTF8CHAR* String1, const UTF8CHAR* String2, SIZE_T Count);
};
