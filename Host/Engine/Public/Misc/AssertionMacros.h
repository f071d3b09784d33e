#pragma once

#include "HAL/Platform.h"

#include <initializer_list>
#include <string>
#include <type_traits>

namespace UE::Core::Private
{
	/** Stand-in only: one printf argument, kept with the kind of value it holds. */
	struct FHostPrintfArg
	{
		enum class EKind : uint8
		{
			Signed,
			Unsigned,
			Floating,
			Pointer,
			WideString,
			AnsiString
		};

		EKind Kind = EKind::Signed;
		int64 SignedValue = 0;
		uint64 UnsignedValue = 0;
		double FloatingValue = 0.0;
		const void* PointerValue = nullptr;

		template<typename ArgType>
		FHostPrintfArg(ArgType Value)
		{
			using FDecayed = std::decay_t<ArgType>;
			if constexpr (std::is_same_v<FDecayed, bool>)
			{
				Kind = EKind::Signed;
				SignedValue = Value ? 1 : 0;
				UnsignedValue = (uint64)SignedValue;
			}
			else if constexpr (std::is_enum_v<FDecayed>)
			{
				Kind = EKind::Signed;
				SignedValue = (int64)Value;
				UnsignedValue = (uint64)Value;
			}
			else if constexpr (std::is_integral_v<FDecayed> && std::is_signed_v<FDecayed>)
			{
				Kind = EKind::Signed;
				SignedValue = (int64)Value;
				UnsignedValue = (uint64)SignedValue;
			}
			else if constexpr (std::is_integral_v<FDecayed>)
			{
				Kind = EKind::Unsigned;
				UnsignedValue = (uint64)Value;
				SignedValue = (int64)UnsignedValue;
			}
			else if constexpr (std::is_floating_point_v<FDecayed>)
			{
				Kind = EKind::Floating;
				FloatingValue = (double)Value;
			}
			else if constexpr (std::is_same_v<FDecayed, TYPE_OF_NULLPTR>)
			{
				Kind = EKind::Pointer;
				PointerValue = nullptr;
			}
			else if constexpr (std::is_same_v<FDecayed, const WIDECHAR*> || std::is_same_v<FDecayed, WIDECHAR*>)
			{
				Kind = EKind::WideString;
				PointerValue = Value;
			}
			else if constexpr (std::is_same_v<FDecayed, const ANSICHAR*> || std::is_same_v<FDecayed, ANSICHAR*>)
			{
				Kind = EKind::AnsiString;
				PointerValue = Value;
			}
			else if constexpr (std::is_pointer_v<FDecayed>)
			{
				Kind = EKind::Pointer;
				PointerValue = (const void*)Value;
			}
			else
			{
				static_assert(std::is_arithmetic_v<FDecayed>, "Printf arguments must be numbers, enums, characters or pointers; pass *String for %s.");
			}
		}
	};

	/** Stand-in only: true for the types that may be passed to a printf-style function. */
	template<typename ArgType>
	inline constexpr bool THostIsValidPrintfArg = std::is_arithmetic_v<std::decay_t<ArgType>> || std::is_enum_v<std::decay_t<ArgType>>
		|| std::is_pointer_v<std::decay_t<ArgType>> || std::is_same_v<std::decay_t<ArgType>, TYPE_OF_NULLPTR>;

	/** Stand-in only: formats with the engine's printf rules (%s takes a TCHAR string, %c a TCHAR). */
	std::wstring HostFormatPrintf(const TCHAR* Format, std::initializer_list<FHostPrintfArg> Args);

	/** Stand-in only: the variadic front of HostFormatPrintf. */
	template<typename... ArgTypes>
	std::wstring HostFormatPrintfArgs(const TCHAR* Format, ArgTypes... Args)
	{
		static_assert((THostIsValidPrintfArg<ArgTypes> && ...), "Printf arguments must be numbers, enums, characters or pointers; pass *String for %s.");
		return HostFormatPrintf(Format, { FHostPrintfArg(Args)... });
	}

	/** Stand-in only: reports a failed check on stderr and aborts. */
	[[noreturn]] void HostCheckFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const std::wstring& Message);

	/** Stand-in only: reports a failed ensure on stderr. Always returns false. */
	bool HostEnsureFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const std::wstring& Message);
}

/** Aborts with a message if the expression is false. */
#define check(expr) \
	do \
	{ \
		if (UNLIKELY(!(expr))) \
		{ \
			::UE::Core::Private::HostCheckFailed(#expr, __FILE__, __LINE__, std::wstring()); \
		} \
	} while (false)

/** Aborts with a formatted message if the expression is false. */
#define checkf(expr, format, ...) \
	do \
	{ \
		if (UNLIKELY(!(expr))) \
		{ \
			::UE::Core::Private::HostCheckFailed(#expr, __FILE__, __LINE__, ::UE::Core::Private::HostFormatPrintfArgs(format __VA_OPT__(,) __VA_ARGS__)); \
		} \
	} while (false)

/** Aborts if this line is ever reached. */
#define checkNoEntry() \
	::UE::Core::Private::HostCheckFailed("Enclosing block should never be called", __FILE__, __LINE__, std::wstring())

/** Aborts if this line is reached more than once. */
#define checkNoReentry() \
	do \
	{ \
		static bool bHostBeenHere = false; \
		if (bHostBeenHere) \
		{ \
			::UE::Core::Private::HostCheckFailed("Enclosing block was called more than once", __FILE__, __LINE__, std::wstring()); \
		} \
		bHostBeenHere = true; \
	} while (false)

/** Aborts as an unimplemented function. */
#define unimplemented() \
	::UE::Core::Private::HostCheckFailed("Unimplemented function called", __FILE__, __LINE__, std::wstring())

/** Evaluates the expression always, and aborts if it is false. */
#define verify(expr) check(expr)

/** Evaluates the expression always, and aborts with a formatted message if it is false. */
#define verifyf(expr, format, ...) checkf(expr, format __VA_OPT__(,) __VA_ARGS__)

/** Checks compiled out of release builds; kept active here. */
#define checkSlow(expr) check(expr)

/** Checks compiled out of release builds; kept active here. */
#define checkfSlow(expr, format, ...) checkf(expr, format __VA_OPT__(,) __VA_ARGS__)

/** Returns the value of the expression; reports the first failure of this line and carries on. */
#define ensure(expr) \
	(LIKELY(!!(expr)) || [&]() -> bool \
	{ \
		static bool bHostExecuted = false; \
		if (!bHostExecuted) \
		{ \
			bHostExecuted = true; \
			::UE::Core::Private::HostEnsureFailed(#expr, __FILE__, __LINE__, std::wstring()); \
		} \
		return false; \
	}())

/** Returns the value of the expression; reports the first failure of this line with a formatted message and carries on. */
#define ensureMsgf(expr, format, ...) \
	(LIKELY(!!(expr)) || [&]() -> bool \
	{ \
		static bool bHostExecuted = false; \
		if (!bHostExecuted) \
		{ \
			bHostExecuted = true; \
			::UE::Core::Private::HostEnsureFailed(#expr, __FILE__, __LINE__, ::UE::Core::Private::HostFormatPrintfArgs(format __VA_OPT__(,) __VA_ARGS__)); \
		} \
		return false; \
	}())

/** Returns the value of the expression; reports every failure and carries on. */
#define ensureAlways(expr) \
	(LIKELY(!!(expr)) || ::UE::Core::Private::HostEnsureFailed(#expr, __FILE__, __LINE__, std::wstring()))

/** Returns the value of the expression; reports every failure with a formatted message and carries on. */
#define ensureAlwaysMsgf(expr, format, ...) \
	(LIKELY(!!(expr)) || ::UE::Core::Private::HostEnsureFailed(#expr, __FILE__, __LINE__, ::UE::Core::Private::HostFormatPrintfArgs(format __VA_OPT__(,) __VA_ARGS__)))
