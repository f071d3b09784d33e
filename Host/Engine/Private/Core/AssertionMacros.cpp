/*
 * Expands printf-style wide format strings from a list of typed arguments, and reports failed
 * checks and ensures on stderr. The formatter parses one specification at a time, takes its
 * arguments in order, and rebuilds a directive holding a single value. Numbers and pointers go
 * through swprintf with that directive, while strings and characters are cut and padded here. The
 * two reporters receive their message as finished text; one ends the process, the other returns to
 * its caller.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/StringConv.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace UE::Core::Private
{
	namespace
	{
		/** Runs swprintf on a single conversion, growing the buffer as needed. */
		template<typename ValueType>
		void AppendOne(std::wstring& Out, const std::wstring& Directive, ValueType Value)
		{
			// swprintf returns a negative value when the buffer is too small and doesn't say how
			// much it needs, so the size is found by trying: 128, 512, 2048 and so on.
			std::vector<wchar_t> Buffer(128);
			for (;;)
			{
				const int Written = std::swprintf(Buffer.data(), Buffer.size(), Directive.c_str(), Value);
				if (Written >= 0 && (size_t)Written < Buffer.size())
				{
					Out.append(Buffer.data(), (size_t)Written);
					return;
				}
				// Ends the loop for a directive that keeps failing for a reason other than space.
				// The last size tried is 2097152 characters, after which nothing is appended.
				if (Buffer.size() > (1u << 20))
				{
					return;
				}
				Buffer.resize(Buffer.size() * 4);
			}
		}

		/** Pads a piece of text to a width, left- or right-justified. */
		void AppendPadded(std::wstring& Out, const std::wstring& Text, int32 Width, bool bLeftJustify)
		{
			// Text longer than the width is kept whole, and the -1 that stands for no width gives
			// no padding.
			const int32 Pad = Width > (int32)Text.size() ? Width - (int32)Text.size() : 0;
			if (!bLeftJustify)
			{
				Out.append((size_t)Pad, L' ');
			}
			Out += Text;
			if (bLeftJustify)
			{
				Out.append((size_t)Pad, L' ');
			}
		}
	}

	std::wstring HostFormatPrintf(const TCHAR* Format, std::initializer_list<FHostPrintfArg> Args)
	{
		std::wstring Out;
		if (!Format)
		{
			return Out;
		}

		const FHostPrintfArg* NextArg = Args.begin();
		const FHostPrintfArg* const EndArg = Args.end();
		// Stands in once the list is used up, so a format with more conversions than arguments
		// prints zeros or empty text and never reads past the end.
		const FHostPrintfArg ZeroArg(0);
		auto TakeArg = [&]() -> const FHostPrintfArg&
		{
			if (NextArg == EndArg)
			{
				return ZeroArg;
			}
			return *NextArg++;
		};
		// Converts by the kind that was stored, not by the conversion letter: %d given 2.9 prints
		// 2, and given a string prints its address.
		auto ArgAsInt = [](const FHostPrintfArg& Arg) -> int64
		{
			switch (Arg.Kind)
			{
			case FHostPrintfArg::EKind::Floating:
				return (int64)Arg.FloatingValue;
			case FHostPrintfArg::EKind::Pointer:
			case FHostPrintfArg::EKind::WideString:
			case FHostPrintfArg::EKind::AnsiString:
				return (int64)(UPTRINT)Arg.PointerValue;
			default:
				return Arg.SignedValue;
			}
		};
		auto ArgAsDouble = [](const FHostPrintfArg& Arg) -> double
		{
			switch (Arg.Kind)
			{
			case FHostPrintfArg::EKind::Floating:
				return Arg.FloatingValue;
			case FHostPrintfArg::EKind::Unsigned:
				return (double)Arg.UnsignedValue;
			case FHostPrintfArg::EKind::Signed:
				return (double)Arg.SignedValue;
			default:
				return 0.0;
			}
		};

		const TCHAR* Cursor = Format;
		while (*Cursor)
		{
			if (*Cursor != TEXT('%'))
			{
				Out.push_back(*Cursor++);
				continue;
			}

			// Remembers the percent sign so that an unfinished or unknown specification can be
			// copied to the output as written.
			const TCHAR* SpecStart = Cursor++;
			if (*Cursor == TEXT('%'))
			{
				Out.push_back(TEXT('%'));
				++Cursor;
				continue;
			}

			std::wstring Flags;
			while (*Cursor == TEXT('-') || *Cursor == TEXT('+') || *Cursor == TEXT(' ') || *Cursor == TEXT('#') || *Cursor == TEXT('0'))
			{
				Flags.push_back(*Cursor++);
			}
			const bool bLeftJustify = Flags.find(TEXT('-')) != std::wstring::npos;

			int32 Width = -1;
			if (*Cursor == TEXT('*'))
			{
				// A star takes its argument here, before the value to print, so the order in the
				// list is width, precision, value.
				Width = (int32)ArgAsInt(TakeArg());
				++Cursor;
			}
			else if (*Cursor >= TEXT('0') && *Cursor <= TEXT('9'))
			{
				Width = 0;
				while (*Cursor >= TEXT('0') && *Cursor <= TEXT('9'))
				{
					Width = Width * 10 + (int32)(*Cursor++ - TEXT('0'));
				}
			}

			int32 Precision = -1;
			if (*Cursor == TEXT('.'))
			{
				++Cursor;
				// A dot without digits means precision 0, which differs from -1, no precision
				// given.
				Precision = 0;
				if (*Cursor == TEXT('*'))
				{
					Precision = (int32)ArgAsInt(TakeArg());
					++Cursor;
				}
				else
				{
					while (*Cursor >= TEXT('0') && *Cursor <= TEXT('9'))
					{
						Precision = Precision * 10 + (int32)(*Cursor++ - TEXT('0'));
					}
				}
			}

			// Length modifiers: h, hh, l, ll, L, z, j, t, I64
			int32 LengthBits = 32;
			// Only the integer conversions use LengthBits. A single l already selects 64 bits,
			// whatever the platform's long is.
			for (;;)
			{
				if (*Cursor == TEXT('h'))
				{
					LengthBits = (Cursor[1] == TEXT('h')) ? 8 : 16;
					Cursor += (Cursor[1] == TEXT('h')) ? 2 : 1;
				}
				else if (*Cursor == TEXT('l'))
				{
					LengthBits = 64;
					Cursor += (Cursor[1] == TEXT('l')) ? 2 : 1;
				}
				else if (*Cursor == TEXT('z') || *Cursor == TEXT('j') || *Cursor == TEXT('t') || *Cursor == TEXT('L') || *Cursor == TEXT('q'))
				{
					LengthBits = 64;
					++Cursor;
				}
				else if (Cursor[0] == TEXT('I') && Cursor[1] == TEXT('6') && Cursor[2] == TEXT('4'))
				{
					LengthBits = 64;
					Cursor += 3;
				}
				else
				{
					break;
				}
			}

			const TCHAR Conversion = *Cursor;
			if (Conversion == 0)
			{
				// The format ended inside a specification. The break leaves the main loop, as
				// Cursor is on the terminator.
				Out.append(SpecStart, Cursor);
				break;
			}
			++Cursor;

			// Stars are now plain digits: "%-*.2f" with a width of 8 becomes "%-8.2f", so swprintf
			// needs just the one value.
			std::wstring Directive = TEXT("%") + Flags;
			if (Width >= 0)
			{
				Directive += std::to_wstring(Width);
			}
			if (Precision >= 0)
			{
				Directive += TEXT(".") + std::to_wstring(Precision);
			}

			switch (Conversion)
			{
			case TEXT('d'):
			case TEXT('i'):
			{
				const int64 Value = ArgAsInt(TakeArg());
				// Cuts the value to the size the format named and then widens it, because the
				// directive is passed with ll. Without a modifier, 4294967297 prints as 1.
				const long long Narrowed = LengthBits == 8 ? (long long)(int8)Value : LengthBits == 16 ? (long long)(int16)Value : LengthBits == 32 ? (long long)(int32)Value : (long long)Value;
				AppendOne(Out, Directive + TEXT("lld"), Narrowed);
				break;
			}
			case TEXT('u'):
			case TEXT('x'):
			case TEXT('X'):
			case TEXT('o'):
			{
				const uint64 Value = (uint64)ArgAsInt(TakeArg());
				// The unsigned casts keep sign bits out of the wider type: -1 under %x prints
				// ffffffff, not sixteen digits.
				const unsigned long long Narrowed = LengthBits == 8 ? (unsigned long long)(uint8)Value : LengthBits == 16 ? (unsigned long long)(uint16)Value : LengthBits == 32 ? (unsigned long long)(uint32)Value : (unsigned long long)Value;
				AppendOne(Out, Directive + TEXT("ll") + std::wstring(1, Conversion), Narrowed);
				break;
			}
			case TEXT('f'):
			case TEXT('F'):
			case TEXT('e'):
			case TEXT('E'):
			case TEXT('g'):
			case TEXT('G'):
			case TEXT('a'):
			case TEXT('A'):
			{
				AppendOne(Out, Directive + std::wstring(1, Conversion), ArgAsDouble(TakeArg()));
				break;
			}
			case TEXT('p'):
			{
				const FHostPrintfArg& Arg = TakeArg();
				const void* Pointer = (Arg.Kind == FHostPrintfArg::EKind::Signed || Arg.Kind == FHostPrintfArg::EKind::Unsigned) ? (const void*)(UPTRINT)Arg.UnsignedValue : Arg.PointerValue;
				AppendOne(Out, Directive + TEXT("p"), Pointer);
				break;
			}
			case TEXT('c'):
			{
				const TCHAR Char = (TCHAR)ArgAsInt(TakeArg());
				AppendPadded(Out, std::wstring(1, Char), Width, bLeftJustify);
				break;
			}
			case TEXT('s'):
			case TEXT('S'):
			{
				const FHostPrintfArg& Arg = TakeArg();
				std::wstring Text;
				if (Arg.Kind == FHostPrintfArg::EKind::WideString)
				{
					Text = Arg.PointerValue ? (const TCHAR*)Arg.PointerValue : TEXT("(null)");
				}
				else if (Arg.Kind == FHostPrintfArg::EKind::AnsiString)
				{
					const ANSICHAR* Narrow = (const ANSICHAR*)Arg.PointerValue;
					// The converted text belongs to a temporary that dies at the end of this
					// statement, so it has to be copied into Text here.
					Text = Narrow ? FUTF8ToTCHAR(Narrow).Get() : TEXT("(null)");
				}
				else if (Arg.Kind == FHostPrintfArg::EKind::Pointer && Arg.PointerValue == nullptr)
				{
					// A null pointer prints as "(null)"; a number or a non-null untyped pointer
					// leaves Text empty, since it can't be read as characters.
					Text = TEXT("(null)");
				}
				// Precision limits the characters taken before padding: "%5.3s" with "chair" gives
				// two spaces and "cha".
				if (Precision >= 0 && (size_t)Precision < Text.size())
				{
					Text.resize((size_t)Precision);
				}
				AppendPadded(Out, Text, Width, bLeftJustify);
				break;
			}
			case TEXT('n'):
			{
				// Uses up the argument so later conversions stay aligned, but writes nothing
				// through it.
				TakeArg();
				break;
			}
			default:
			{
				// An unknown letter is echoed with its whole specification and takes no value
				// argument.
				Out.append(SpecStart, Cursor);
				break;
			}
			}
		}
		return Out;
	}

	void HostCheckFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const std::wstring& Message)
	{
		std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]\n", Expression, File, Line);
		if (!Message.empty())
		{
			std::fprintf(stderr, "%s\n", FTCHARToUTF8(Message.c_str()).Get());
		}
		// Flushed first because abort need not flush open streams.
		std::fflush(stderr);
		std::abort();
	}

	// Reports like a failed check but lets the program go on; the result is false on every call.
	bool HostEnsureFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const std::wstring& Message)
	{
		std::fprintf(stderr, "Ensure condition failed: %s [File:%s] [Line: %d]\n", Expression, File, Line);
		if (!Message.empty())
		{
			std::fprintf(stderr, "%s\n", FTCHARToUTF8(Message.c_str()).Get());
		}
		std::fflush(stderr);
		return false;
	}
}
