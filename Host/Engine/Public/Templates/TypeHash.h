#pragma once

#include "HAL/Platform.h"

#include <cstring>
#include <type_traits>

/** Combines two hash values (a Jenkins-style 96-bit mix). */
[[nodiscard]] inline constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9;
	A += B;

	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);

	return C;
}

/** Combines two hash values cheaply; the result may change between versions. */
[[nodiscard]] inline constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9 + (A << 6) + (A >> 2));
}

/** Hashes a pointer value. */
[[nodiscard]] inline uint32 PointerHash(const void* Key)
{
	const UPTRINT PtrInt = reinterpret_cast<UPTRINT>(Key) >> 4;
	uint32 Hash = (uint32)PtrInt;
	if constexpr (sizeof(UPTRINT) > 4)
	{
		Hash ^= (uint32)((uint64)PtrInt >> 32);
	}
	return Hash;
}

/** Hashes an integral or enum value. */
template<typename ScalarType>
	requires (std::is_integral_v<ScalarType> || std::is_enum_v<ScalarType>)
[[nodiscard]] inline constexpr uint32 GetTypeHash(ScalarType Value)
{
	if constexpr (std::is_enum_v<ScalarType>)
	{
		return GetTypeHash((std::underlying_type_t<ScalarType>)Value);
	}
	else if constexpr (sizeof(ScalarType) <= 4)
	{
		return (uint32)Value;
	}
	else
	{
		return (uint32)Value + ((uint32)((uint64)Value >> 32) * 23);
	}
}

/** Hashes a float by its bits. */
[[nodiscard]] inline uint32 GetTypeHash(float Value)
{
	uint32 Bits = 0;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}

/** Hashes a double by its bits. */
[[nodiscard]] inline uint32 GetTypeHash(double Value)
{
	uint64 Bits = 0;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}

/** Hashes a pointer value. */
template<typename PointeeType>
[[nodiscard]] inline uint32 GetTypeHash(PointeeType* Value)
{
	return PointerHash((const void*)Value);
}

/** Hashes the null pointer. */
[[nodiscard]] inline uint32 GetTypeHash(TYPE_OF_NULLPTR)
{
	return PointerHash(nullptr);
}
