#pragma once

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

#include <utility>

/** A key and a value. */
template<typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	/** Value-initialises both members. */
	TPair()
		: Key()
		, Value()
	{
	}

	/** Builds a pair from a key and a value. */
	template<typename KeyArgType, typename ValueArgType>
	TPair(KeyArgType&& InKey, ValueArgType&& InValue)
		: Key(std::forward<KeyArgType>(InKey))
		, Value(std::forward<ValueArgType>(InValue))
	{
	}

	/** Member-wise equality. */
	friend bool operator==(const TPair& A, const TPair& B)
	{
		return A.Key == B.Key && A.Value == B.Value;
	}

	/** Member-wise inequality. */
	friend bool operator!=(const TPair& A, const TPair& B)
	{
		return !(A == B);
	}

	/** Orders by key, then by value. */
	friend bool operator<(const TPair& A, const TPair& B)
	{
		return A.Key < B.Key || (!(B.Key < A.Key) && A.Value < B.Value);
	}

	/** Combines the hashes of key and value. */
	friend uint32 GetTypeHash(const TPair& Pair)
	{
		return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
	}
};
