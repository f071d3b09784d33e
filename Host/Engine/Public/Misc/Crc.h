#pragma once

#include "HAL/Platform.h"

#include <type_traits>

/** CRC hashing of memory and strings. */
struct FCrc
{
	/** The CRC-32 lookup table (reflected polynomial 0xEDB88320). */
	static const uint32 CRCTable_DEPRECATED[256];

	/** Stand-in only: upper-cases an ASCII letter; other characters are returned unchanged. */
	template<typename CharType>
	static constexpr CharType HostToUpper(CharType Char)
	{
		return (Char >= (CharType)'a' && Char <= (CharType)'z') ? (CharType)(Char - ((CharType)'a' - (CharType)'A')) : Char;
	}

	/** Case-insensitive hash of a null-terminated string. */
	template<typename CharType>
	static inline uint32 Strihash_DEPRECATED(const CharType* Data)
	{
		uint32 Hash = 0;
		while (*Data)
		{
			const uint32 Char = (uint32)(std::make_unsigned_t<CharType>)HostToUpper(*Data++);
			Hash = (Hash >> 8) ^ CRCTable_DEPRECATED[(Hash ^ (Char & 0xFF)) & 0xFF];
			Hash = (Hash >> 8) ^ CRCTable_DEPRECATED[(Hash ^ ((Char >> 8) & 0xFF)) & 0xFF];
		}
		return Hash;
	}

	/** Case-insensitive hash of the first DataLen characters of a string. */
	template<typename CharType>
	static inline uint32 Strihash_DEPRECATED(const int32 DataLen, const CharType* Data)
	{
		uint32 Hash = 0;
		for (int32 Index = 0; Index < DataLen; ++Index)
		{
			const uint32 Char = (uint32)(std::make_unsigned_t<CharType>)HostToUpper(Data[Index]);
			Hash = (Hash >> 8) ^ CRCTable_DEPRECATED[(Hash ^ (Char & 0xFF)) & 0xFF];
			Hash = (Hash >> 8) ^ CRCTable_DEPRECATED[(Hash ^ ((Char >> 8) & 0xFF)) & 0xFF];
		}
		return Hash;
	}

	/** The standard CRC-32 of a block of memory, continuing from CRC. */
	static uint32 MemCrc32(const void* Data, int32 Length, uint32 CRC = 0);
};
