#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace UE::Core::Private
{
	/** Stand-in only: the key of a map pair. */
	template<typename KeyType, typename ValueType>
	struct THostMapKeyOf
	{
		static const KeyType& Get(const TPair<KeyType, ValueType>& Pair)
		{
			return Pair.Key;
		}
	};
}

/** A map from unique keys to values, hashed with GetTypeHash and compared with operator==; iterates in insertion order. */
template<typename InKeyType, typename InValueType>
class TMap
{
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef TPair<KeyType, ValueType> ElementType;

	/** Empty. */
	TMap() = default;

	/** Adds each pair of a list. */
	TMap(std::initializer_list<TPair<KeyType, ValueType>> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element.Key, Element.Value);
		}
	}

	TMap(const TMap&) = default;
	TMap(TMap&&) = default;
	TMap& operator=(const TMap&) = default;
	TMap& operator=(TMap&&) = default;

	/** Sets the value of a key, replacing an existing pair; returns the value. */
	ValueType& Add(const KeyType& InKey, const ValueType& InValue)
	{
		return Emplace(InKey, InValue);
	}

	/** Sets the value of a key, replacing an existing pair; returns the value. */
	ValueType& Add(const KeyType& InKey, ValueType&& InValue)
	{
		return Emplace(InKey, MoveTempIfPossible(InValue));
	}

	/** Sets the value of a key, replacing an existing pair; returns the value. */
	ValueType& Add(KeyType&& InKey, const ValueType& InValue)
	{
		return Emplace(MoveTempIfPossible(InKey), InValue);
	}

	/** Sets the value of a key, replacing an existing pair; returns the value. */
	ValueType& Add(KeyType&& InKey, ValueType&& InValue)
	{
		return Emplace(MoveTempIfPossible(InKey), MoveTempIfPossible(InValue));
	}

	/** Sets a key to a default value, replacing an existing pair; returns the value. */
	ValueType& Add(const KeyType& InKey)
	{
		return Emplace(InKey);
	}

	/** Sets a key to a default value, replacing an existing pair; returns the value. */
	ValueType& Add(KeyType&& InKey)
	{
		return Emplace(MoveTempIfPossible(InKey));
	}

	/** Adds a pair, replacing an existing one. */
	ValueType& Add(const TPair<KeyType, ValueType>& InPair)
	{
		return Emplace(InPair.Key, InPair.Value);
	}

	/** Sets the value of a key built from the arguments, replacing an existing pair; returns the value. */
	template<typename InitKeyType, typename InitValueType>
	ValueType& Emplace(InitKeyType&& InKey, InitValueType&& InValue)
	{
		const int32 Index = Table.AddOrReplace(ElementType(KeyType(Forward<InitKeyType>(InKey)), ValueType(Forward<InitValueType>(InValue))), nullptr);
		return Table.Elements[(size_t)Index].Value;
	}

	/** Sets a key built from the argument to a default value, replacing an existing pair; returns the value. */
	template<typename InitKeyType>
	ValueType& Emplace(InitKeyType&& InKey)
	{
		const int32 Index = Table.AddOrReplace(ElementType(KeyType(Forward<InitKeyType>(InKey)), ValueType()), nullptr);
		return Table.Elements[(size_t)Index].Value;
	}

	/** The value of a key, adding a default one if missing. */
	ValueType& FindOrAdd(const KeyType& Key)
	{
		const int32 Index = Table.FindIndex(Key);
		if (Index != INDEX_NONE)
		{
			return Table.Elements[(size_t)Index].Value;
		}
		return Emplace(Key);
	}

	/** The value of a key, adding a default one if missing. */
	ValueType& FindOrAdd(KeyType&& Key)
	{
		const int32 Index = Table.FindIndex(Key);
		if (Index != INDEX_NONE)
		{
			return Table.Elements[(size_t)Index].Value;
		}
		return Emplace(MoveTempIfPossible(Key));
	}

	/** The value of a key, adding the given one if missing. */
	ValueType& FindOrAdd(const KeyType& Key, const ValueType& Value)
	{
		const int32 Index = Table.FindIndex(Key);
		if (Index != INDEX_NONE)
		{
			return Table.Elements[(size_t)Index].Value;
		}
		return Emplace(Key, Value);
	}

	/** The value of a key, or null. */
	[[nodiscard]] ValueType* Find(const KeyType& Key)
	{
		const int32 Index = Table.FindIndex(Key);
		return Index != INDEX_NONE ? &Table.Elements[(size_t)Index].Value : nullptr;
	}

	/** The value of a key, or null. */
	[[nodiscard]] const ValueType* Find(const KeyType& Key) const
	{
		const int32 Index = Table.FindIndex(Key);
		return Index != INDEX_NONE ? &Table.Elements[(size_t)Index].Value : nullptr;
	}

	/** A copy of the value of a key, or a default value if missing. */
	[[nodiscard]] ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}

	/** The value of a key, which must exist. */
	[[nodiscard]] ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Found = Find(Key);
		check(Found != nullptr);
		return *Found;
	}

	/** The value of a key, which must exist. */
	[[nodiscard]] const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		check(Found != nullptr);
		return *Found;
	}

	/** The first key whose value equals the given one, or null. */
	[[nodiscard]] const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Element : Table.Elements)
		{
			if (Element.Value == Value)
			{
				return &Element.Key;
			}
		}
		return nullptr;
	}

	/** Whether a key is in the map. */
	[[nodiscard]] bool Contains(const KeyType& Key) const
	{
		return Table.FindIndex(Key) != INDEX_NONE;
	}

	/** Removes a key; returns how many pairs were removed. */
	int32 Remove(const KeyType& Key)
	{
		return Table.RemoveKey(Key);
	}

	/** Removes a key, copying its value out first; returns whether it was found. */
	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutRemovedValue)
	{
		const int32 Index = Table.FindIndex(Key);
		if (Index == INDEX_NONE)
		{
			return false;
		}
		OutRemovedValue = MoveTempIfPossible(Table.Elements[(size_t)Index].Value);
		Table.RemoveKey(Key);
		return true;
	}

	/** Removes a key, which must exist, and returns its value. */
	ValueType FindAndRemoveChecked(const KeyType& Key)
	{
		const int32 Index = Table.FindIndex(Key);
		check(Index != INDEX_NONE);
		ValueType Result = MoveTempIfPossible(Table.Elements[(size_t)Index].Value);
		Table.RemoveKey(Key);
		return Result;
	}

	/** The number of pairs. */
	[[nodiscard]] int32 Num() const
	{
		return (int32)Table.Elements.size();
	}

	/** Whether the map has no pairs. */
	[[nodiscard]] bool IsEmpty() const
	{
		return Table.Elements.empty();
	}

	/** Removes every pair and releases the memory. */
	void Empty(int32 ExpectedNumElements = 0)
	{
		Table.Clear(true);
		if (ExpectedNumElements > 0)
		{
			Table.Elements.reserve((size_t)ExpectedNumElements);
		}
	}

	/** Removes every pair, keeping the memory. */
	void Reset()
	{
		Table.Clear(false);
	}

	/** Makes room for a number of pairs. */
	void Reserve(int32 Number)
	{
		Table.Elements.reserve((size_t)Number);
	}

	/** The value of a key, which must exist. */
	ValueType& operator[](const KeyType& Key)
	{
		return FindChecked(Key);
	}

	/** The value of a key, which must exist. */
	const ValueType& operator[](const KeyType& Key) const
	{
		return FindChecked(Key);
	}

	/** Fills an array with the keys, in iteration order; returns their number. */
	template<typename Allocator>
	int32 GetKeys(TArray<KeyType, Allocator>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Element : Table.Elements)
		{
			OutKeys.Add(Element.Key);
		}
		return OutKeys.Num();
	}

	/** Fills a set with the keys; returns their number. */
	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Element : Table.Elements)
		{
			OutKeys.Add(Element.Key);
		}
		return OutKeys.Num();
	}

	/** Fills an array with the keys, in iteration order. */
	template<typename Allocator>
	void GenerateKeyArray(TArray<KeyType, Allocator>& OutArray) const
	{
		OutArray.Empty(Num());
		for (const ElementType& Element : Table.Elements)
		{
			OutArray.Add(Element.Key);
		}
	}

	/** Fills an array with the values, in iteration order. */
	template<typename Allocator>
	void GenerateValueArray(TArray<ValueType, Allocator>& OutArray) const
	{
		OutArray.Empty(Num());
		for (const ElementType& Element : Table.Elements)
		{
			OutArray.Add(Element.Value);
		}
	}

	/** Adds every pair of another map, replacing existing keys. */
	void Append(const TMap& OtherMap)
	{
		for (const ElementType& Element : OtherMap)
		{
			Add(Element.Key, Element.Value);
		}
	}

	/** Sorts the pairs by key. */
	template<typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		std::stable_sort(Table.Elements.begin(), Table.Elements.end(), [&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
		Table.Rebuild();
	}

	/** Sorts the pairs by value. */
	template<typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		std::stable_sort(Table.Elements.begin(), Table.Elements.end(), [&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
		Table.Rebuild();
	}

	/** Keeps only the pairs matching the predicate. */
	template<typename PredicateType>
	[[nodiscard]] TMap FilterByPredicate(PredicateType Predicate) const
	{
		TMap Result;
		for (const ElementType& Element : Table.Elements)
		{
			if (Predicate(Element))
			{
				Result.Add(Element.Key, Element.Value);
			}
		}
		return Result;
	}

	/** Pair-wise equality, ignoring order. */
	[[nodiscard]] bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Element : Table.Elements)
		{
			const ValueType* OtherValue = Other.Find(Element.Key);
			if (!OtherValue || !(*OtherValue == Element.Value))
			{
				return false;
			}
		}
		return true;
	}

	ElementType* begin()
	{
		return Table.Elements.data();
	}

	const ElementType* begin() const
	{
		return Table.Elements.data();
	}

	ElementType* end()
	{
		return Table.Elements.data() + Table.Elements.size();
	}

	const ElementType* end() const
	{
		return Table.Elements.data() + Table.Elements.size();
	}

private:
	UE::Core::Private::THostOrderedHashTable<ElementType, KeyType, UE::Core::Private::THostMapKeyOf<KeyType, ValueType>> Table;
};
