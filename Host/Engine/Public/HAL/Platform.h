#pragma once

#include <cstddef>
#include <cstdint>

/** Unsigned 8-bit integer. */
typedef unsigned char uint8;
/** Unsigned 16-bit integer. */
typedef unsigned short int uint16;
/** Unsigned 32-bit integer. */
typedef unsigned int uint32;
/** Unsigned 64-bit integer. */
typedef unsigned long long uint64;

/** Signed 8-bit integer. */
typedef signed char int8;
/** Signed 16-bit integer. */
typedef signed short int int16;
/** Signed 32-bit integer. */
typedef signed int int32;
/** Signed 64-bit integer. */
typedef signed long long int64;

/** An ANSI character. */
typedef char ANSICHAR;
/** A wide character. */
typedef wchar_t WIDECHAR;
/** A UTF-8 code unit. */
typedef char8_t UTF8CHAR;
/** A UTF-16 code unit. */
typedef char16_t UTF16CHAR;
/** A UTF-32 code unit. */
typedef char32_t UTF32CHAR;
/** The engine's character type. */
typedef WIDECHAR TCHAR;

/** An unsigned integer the size of a pointer. */
typedef std::uintptr_t UPTRINT;
/** A signed integer the size of a pointer. */
typedef std::intptr_t PTRINT;
/** An unsigned integer the size of a pointer, used for sizes. */
typedef std::size_t SIZE_T;
/** A signed integer the size of a pointer, used for sizes. */
typedef std::ptrdiff_t SSIZE_T;

/** The type of the nullptr literal. */
typedef decltype(nullptr) TYPE_OF_NULLPTR;

static_assert(sizeof(uint8) == 1 && sizeof(uint16) == 2 && sizeof(uint32) == 4 && sizeof(uint64) == 8, "Bad unsigned integer sizes.");
static_assert(sizeof(int8) == 1 && sizeof(int16) == 2 && sizeof(int32) == 4 && sizeof(int64) == 8, "Bad signed integer sizes.");

#ifndef TEXT_PASTE
	#define TEXT_PASTE(x) L ## x
#endif

/** Makes a TCHAR string literal. */
#ifndef TEXT
	#define TEXT(x) TEXT_PASTE(x)
#endif

#ifndef INDEX_NONE
	#define INDEX_NONE (-1)
#endif

#ifndef FORCEINLINE
	#define FORCEINLINE inline
#endif

#ifndef FORCENOINLINE
	#define FORCENOINLINE __attribute__((noinline))
#endif

#ifndef DLLEXPORT
	#define DLLEXPORT __attribute__((visibility("default")))
#endif

#ifndef DLLIMPORT
	#define DLLIMPORT __attribute__((visibility("default")))
#endif

#ifndef LIKELY
	#define LIKELY(x) __builtin_expect(!!(x), 1)
#endif

#ifndef UNLIKELY
	#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#endif

#ifndef UE_ARRAY_COUNT
	/** The number of elements in a C array. */
	#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))
#endif

#ifndef PLATFORM_LINUX
	#define PLATFORM_LINUX 1
#endif

#ifndef PLATFORM_WINDOWS
	#define PLATFORM_WINDOWS 0
#endif

#ifndef PLATFORM_MAC
	#define PLATFORM_MAC 0
#endif

#ifndef WITH_EDITOR
	#define WITH_EDITOR 1
#endif

#ifndef WITH_EDITORONLY_DATA
	#define WITH_EDITORONLY_DATA 1
#endif
