#pragma once

#include "HAL/Platform.h"

#include <type_traits>
#include <utility>

/** Casts an lvalue to an rvalue reference; refuses rvalues and const objects. */
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	using CastType = std::remove_reference_t<T>;
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<CastType>, "MoveTemp called on a const object");
	return static_cast<CastType&&>(Obj);
}

/** Casts to an rvalue reference without the checks of MoveTemp. */
template<typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

/** Perfect forwarding. */
template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

/** Perfect forwarding of an rvalue. */
template<typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

/** Returns a copy of an lvalue. */
template<typename T>
FORCEINLINE constexpr std::decay_t<T> CopyTemp(T& Val)
{
	return const_cast<const T&>(Val);
}

/** Returns a copy of a const lvalue. */
template<typename T>
FORCEINLINE constexpr std::decay_t<T> CopyTemp(const T& Val)
{
	return Val;
}

/** Passes an rvalue through unchanged. */
template<typename T>
FORCEINLINE constexpr T&& CopyTemp(T&& Val)
{
	return static_cast<T&&>(Val);
}

/** Swaps two values by moving. */
template<typename T>
inline void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

/** Sets a value and returns its old one. */
template<typename T, typename U = T>
inline T Exchange(T& Value, U&& NewValue)
{
	T OldValue = MoveTemp(Value);
	Value = Forward<U>(NewValue);
	return OldValue;
}
