#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

/** The default set allocator. */
class FDefaultSetAllocator
{
};

/** Identifies an element of a set. */
struct FSetElementId
{
	/** An invalid id. */
	FSetElementId() = default;

	/** Whether the id refers to an element. */
	[[nodiscard]] FORCEINLINE bool IsValidId() const
	{
		return Index != INDEX_NONE;
	}

	/** The id as an integer. */
	[[nodiscard]] FORCEINLINE int32 AsInteger() const
	{
		return Index;
	}

	/** Makes an id from an integer. */
	[[nodiscard]] static FORCEINLINE FSetElementId FromInteger(int32 Integer)
	{
		FSetElementId Id;
		Id.Index = Integer;
		return Id;
	}

	friend bool operator==(const FSetElementId& A, const FSetElementId& B)
	{
		return A.Index == B.Index;
	}

	friend bool operator!=(const FSetElementId& A, const FSetElementId& B)
	{
		return A.Index != B.Index;
	}

	friend uint32 GetTypeHash(const FSetElementId& Id)
	{
		return (uint32)Id.Index;
	}

private:
	int32 Index = INDEX_NONE;
};

namespace UE::Core::Private
{
	/** Stand-in only: elements in insertion order, indexed by GetTypeHash of their keys and compared with operator==. */
	template<typename ElementType, typename KeyType, typename KeyOfType>
	class THostOrderedHashTable
	{
	public:
		/** The index of the element with an equal key, or INDEX_NONE. */
		int32 FindIndex(const KeyType& Key) const
		{
			using ::GetTypeHash;
			const uint32 Hash = GetTypeHash(Key);
			auto Range = Buckets.equal_range(Hash);
			for (auto It = Range.first; It != Range.second; ++It)
			{
				if (KeyOfType::Get(Elements[(size_t)It->second]) == Key)
				{
					return It->second;
				}
			}
			return INDEX_NONE;
		}

		/** Adds the element, replacing one with an equal key; returns its index. */
		int32 AddOrReplace(ElementType&& Element, bool* bIsAlreadyInSetPtr)
		{
			const int32 Existing = FindIndex(KeyOfType::Get(Element));
			if (bIsAlreadyInSetPtr)
			{
				*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
			}
			if (Existing != INDEX_NONE)
			{
				Elements[(size_t)Existing] = std::move(Element);
				return Existing;
			}
			using ::GetTypeHash;
			const uint32 Hash = GetTypeHash(KeyOfType::Get(Element));
			Elements.push_back(std::move(Element));
			const int32 NewIndex = (int32)Elements.size() - 1;
			Buckets.emplace(Hash, NewIndex);
			return NewIndex;
		}

		/** Removes the element with an equal key; returns 0 or 1. */
		int32 RemoveKey(const KeyType& Key)
		{
			const int32 Index = FindIndex(Key);
			if (Index == INDEX_NONE)
			{
				return 0;
			}
			Elements.erase(Elements.begin() + Index);
			Rebuild();
			return 1;
		}

		/** Removes every element matching the predicate; returns how many were removed. */
		template<typename PredicateType>
		int32 RemoveIf(const PredicateType& Predicate)
		{
			const size_t OldNum = Elements.size();
			for (size_t Index = 0; Index < Elements.size(); )
			{
				if (Predicate(Elements[Index]))
				{
					Elements.erase(Elements.begin() + (std::ptrdiff_t)Index);
				}
				else
				{
					++Index;
				}
			}
			if (OldNum != Elements.size())
			{
				Rebuild();
			}
			return (int32)(OldNum - Elements.size());
		}

		/** Rebuilds the hash index after the elements moved. */
		void Rebuild()
		{
			using ::GetTypeHash;
			Buckets.clear();
			for (size_t Index = 0; Index < Elements.size(); ++Index)
			{
				Buckets.emplace(GetTypeHash(KeyOfType::Get(Elements[Index])), (int32)Index);
			}
		}

		/** Removes every element. */
		void Clear(bool bFreeMemory)
		{
			Elements.clear();
			Buckets.clear();
			if (bFreeMemory)
			{
				Elements.shrink_to_fit();
			}
		}

		std::vector<ElementType> Elements;
		std::unordered_multimap<uint32, int32> Buckets;
	};

	/** Stand-in only: a set element is its own key. */
	template<typename ElementType>
	struct THostSetKeyOf
	{
		static const ElementType& Get(const ElementType& Element)
		{
			return Element;
		}
	};
}

/** A set of unique elements, hashed with GetTypeHash and compared with operator==; iterates in insertion order. */
template<typename InElementType>
class TSet
{
public:
	typedef InElementType ElementType;

	/** Empty. */
	TSet() = default;

	/** Adds each element of a list. */
	TSet(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	/** Adds each element of an array. */
	explicit TSet(const TArray<ElementType>& InArray)
	{
		for (const ElementType& Element : InArray)
		{
			Add(Element);
		}
	}

	TSet(const TSet&) = default;
	TSet(TSet&&) = default;
	TSet& operator=(const TSet&) = default;
	TSet& operator=(TSet&&) = default;

	/** Adds a copy, replacing an equal element. */
	FSetElementId Add(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		ElementType Copy(InElement);
		return FSetElementId::FromInteger(Table.AddOrReplace(std::move(Copy), bIsAlreadyInSetPtr));
	}

	/** Adds by moving, replacing an equal element. */
	FSetElementId Add(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return FSetElementId::FromInteger(Table.AddOrReplace(std::move(InElement), bIsAlreadyInSetPtr));
	}

	/** Adds an element built from the argument, replacing an equal element. */
	template<typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return FSetElementId::FromInteger(Table.AddOrReplace(ElementType(Forward<ArgType>(Arg)), bIsAlreadyInSetPtr));
	}

	/** Adds each element of an array. */
	void Append(const TArray<ElementType>& InElements)
	{
		for (const ElementType& Element : InElements)
		{
			Add(Element);
		}
	}

	/** Adds each element of another set. */
	void Append(const TSet& OtherSet)
	{
		for (const ElementType& Element : OtherSet)
		{
			Add(Element);
		}
	}

	/** Adds each element of a list. */
	void Append(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	/** Whether an equal element is in the set. */
	[[nodiscard]] bool Contains(const ElementType& Key) const
	{
		return Table.FindIndex(Key) != INDEX_NONE;
	}

	/** The equal element, or null. */
	[[nodiscard]] ElementType* Find(const ElementType& Key)
	{
		const int32 Index = Table.FindIndex(Key);
		return Index != INDEX_NONE ? &Table.Elements[(size_t)Index] : nullptr;
	}

	/** The equal element, or null. */
	[[nodiscard]] const ElementType* Find(const ElementType& Key) const
	{
		const int32 Index = Table.FindIndex(Key);
		return Index != INDEX_NONE ? &Table.Elements[(size_t)Index] : nullptr;
	}

	/** The id of the equal element, or an invalid id. */
	[[nodiscard]] FSetElementId FindId(const ElementType& Key) const
	{
		return FSetElementId::FromInteger(Table.FindIndex(Key));
	}

	/** Removes the equal element; returns how many were removed. */
	int32 Remove(const ElementType& Key)
	{
		return Table.RemoveKey(Key);
	}

	/** The number of elements. */
	[[nodiscard]] int32 Num() const
	{
		return (int32)Table.Elements.size();
	}

	/** Whether the set has no elements. */
	[[nodiscard]] bool IsEmpty() const
	{
		return Table.Elements.empty();
	}

	/** Removes every element and releases the memory. */
	void Empty(int32 ExpectedNumElements = 0)
	{
		Table.Clear(true);
		if (ExpectedNumElements > 0)
		{
			Table.Elements.reserve((size_t)ExpectedNumElements);
		}
	}

	/** Removes every element, keeping the memory. */
	void Reset()
	{
		Table.Clear(false);
	}

	/** Makes room for a number of elements. */
	void Reserve(int32 Number)
	{
		Table.Elements.reserve((size_t)Number);
	}

	/** The elements, in iteration order. */
	[[nodiscard]] TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : Table.Elements)
		{
			Result.Add(Element);
		}
		return Result;
	}

	/** The elements that are in both sets. */
	[[nodiscard]] TSet Intersect(const TSet& OtherSet) const
	{
		TSet Result;
		for (const ElementType& Element : Table.Elements)
		{
			if (OtherSet.Contains(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	/** The elements that are in either set. */
	[[nodiscard]] TSet Union(const TSet& OtherSet) const
	{
		TSet Result(*this);
		Result.Append(OtherSet);
		return Result;
	}

	/** The elements of this set that are not in the other. */
	[[nodiscard]] TSet Difference(const TSet& OtherSet) const
	{
		TSet Result;
		for (const ElementType& Element : Table.Elements)
		{
			if (!OtherSet.Contains(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	/** Whether every element of the other set is in this one. */
	[[nodiscard]] bool Includes(const TSet& OtherSet) const
	{
		for (const ElementType& Element : OtherSet)
		{
			if (!Contains(Element))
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
	UE::Core::Private::THostOrderedHashTable<ElementType, ElementType, UE::Core::Private::THostSetKeyOf<ElementType>> Table;
};
