#pragma once

#include "HAL/Platform.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace UE::Core::Private
{
	/** Stand-in only: encodes wide text as UTF-8. Unpaired surrogates and invalid code points become U+FFFD. */
	inline std::string HostWideToUtf8(const WIDECHAR* Source, int32 SourceLen)
	{
		std::string Result;
		if (!Source || SourceLen <= 0)
		{
			return Result;
		}
		Result.reserve((size_t)SourceLen);
		for (int32 Index = 0; Index < SourceLen; ++Index)
		{
			uint32 CodePoint = (uint32)Source[Index];
			if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF && Index + 1 < SourceLen && (uint32)Source[Index + 1] >= 0xDC00 && (uint32)Source[Index + 1] <= 0xDFFF)
			{
				CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + ((uint32)Source[Index + 1] - 0xDC00);
				++Index;
			}
			else if ((CodePoint >= 0xD800 && CodePoint <= 0xDFFF) || CodePoint > 0x10FFFF)
			{
				CodePoint = 0xFFFD;
			}

			if (CodePoint < 0x80)
			{
				Result.push_back((char)CodePoint);
			}
			else if (CodePoint < 0x800)
			{
				Result.push_back((char)(0xC0 | (CodePoint >> 6)));
				Result.push_back((char)(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				Result.push_back((char)(0xE0 | (CodePoint >> 12)));
				Result.push_back((char)(0x80 | ((CodePoint >> 6) & 0x3F)));
				Result.push_back((char)(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				Result.push_back((char)(0xF0 | (CodePoint >> 18)));
				Result.push_back((char)(0x80 | ((CodePoint >> 12) & 0x3F)));
				Result.push_back((char)(0x80 | ((CodePoint >> 6) & 0x3F)));
				Result.push_back((char)(0x80 | (CodePoint & 0x3F)));
			}
		}
		return Result;
	}

	/** Stand-in only: decodes UTF-8 into wide text. Malformed sequences become U+FFFD. */
	inline std::wstring HostUtf8ToWide(const ANSICHAR* Source, int32 SourceLen)
	{
		std::wstring Result;
		if (!Source || SourceLen <= 0)
		{
			return Result;
		}
		Result.reserve((size_t)SourceLen);
		const uint8* Bytes = (const uint8*)Source;
		int32 Index = 0;
		while (Index < SourceLen)
		{
			const uint32 Lead = Bytes[Index];
			int32 Extra = 0;
			uint32 CodePoint = 0;
			uint32 MinValue = 0;
			if (Lead < 0x80)
			{
				Result.push_back((WIDECHAR)Lead);
				++Index;
				continue;
			}
			else if ((Lead & 0xE0) == 0xC0)
			{
				Extra = 1;
				CodePoint = Lead & 0x1F;
				MinValue = 0x80;
			}
			else if ((Lead & 0xF0) == 0xE0)
			{
				Extra = 2;
				CodePoint = Lead & 0x0F;
				MinValue = 0x800;
			}
			else if ((Lead & 0xF8) == 0xF0)
			{
				Extra = 3;
				CodePoint = Lead & 0x07;
				MinValue = 0x10000;
			}
			else
			{
				Result.push_back((WIDECHAR)0xFFFD);
				++Index;
				continue;
			}

			bool bValid = (Index + Extra) < SourceLen;
			for (int32 Offset = 1; bValid && Offset <= Extra; ++Offset)
			{
				const uint32 Next = Bytes[Index + Offset];
				if ((Next & 0xC0) != 0x80)
				{
					bValid = false;
				}
				else
				{
					CodePoint = (CodePoint << 6) | (Next & 0x3F);
				}
			}
			if (!bValid || CodePoint < MinValue || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
			{
				Result.push_back((WIDECHAR)0xFFFD);
				++Index;
				continue;
			}
			Result.push_back((WIDECHAR)CodePoint);
			Index += Extra + 1;
		}
		return Result;
	}
}

/** Converts a TCHAR string to UTF-8; the converted text lives as long as this object. */
class FTCHARToUTF8
{
public:
	/** Converts a null-terminated string; null gives "". */
	explicit FTCHARToUTF8(const TCHAR* Source)
		: Converted(UE::Core::Private::HostWideToUtf8(Source, Source ? (int32)std::wcslen(Source) : 0))
	{
	}

	/** Converts the first SourceLen characters. */
	FTCHARToUTF8(const TCHAR* Source, int32 SourceLen)
		: Converted(UE::Core::Private::HostWideToUtf8(Source, SourceLen))
	{
	}

	/** The converted, null-terminated text. */
	const ANSICHAR* Get() const
	{
		return Converted.c_str();
	}

	/** The length of the converted text in code units, without the terminator. */
	int32 Length() const
	{
		return (int32)Converted.size();
	}

private:
	std::string Converted;
};

/** Converts a UTF-8 string to TCHAR; the converted text lives as long as this object. */
class FUTF8ToTCHAR
{
public:
	/** Converts a null-terminated string; null gives "". */
	explicit FUTF8ToTCHAR(const ANSICHAR* Source)
		: Converted(UE::Core::Private::HostUtf8ToWide(Source, Source ? (int32)std::strlen(Source) : 0))
	{
	}

	/** Converts a null-terminated string; null gives "". */
	explicit FUTF8ToTCHAR(const UTF8CHAR* Source)
		: FUTF8ToTCHAR((const ANSICHAR*)Source)
	{
	}

	/** Converts the first SourceLen code units. */
	FUTF8ToTCHAR(const ANSICHAR* Source, int32 SourceLen)
		: Converted(UE::Core::Private::HostUtf8ToWide(Source, SourceLen))
	{
	}

	/** The converted, null-terminated text. */
	const TCHAR* Get() const
	{
		return Converted.c_str();
	}

	/** The length of the converted text in characters, without the terminator. */
	int32 Length() const
	{
		return (int32)Converted.size();
	}

private:
	std::wstring Converted;
};

/** A UTF-8 copy of a TCHAR string, valid until the end of the full expression. */
#define TCHAR_TO_UTF8(str) (ANSICHAR*)FTCHARToUTF8((const TCHAR*)(str)).Get()

/** A TCHAR copy of a UTF-8 string, valid until the end of the full expression. */
#define UTF8_TO_TCHAR(str) (TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(str)).Get()
