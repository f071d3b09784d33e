#pragma once

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

/** The default array allocator. */
class FDefaultAllocator
{
};

/** Whether a container may release memory when it shrinks. */
enum class EAllowShrinking : uint8
{
	No,
	Yes
};

namespace UE::Core::Private
{
	/** Stand-in only: the storage slot of a bool element, so the storage is not std::vector<bool>. */
	struct FHostBoolSlot
	{
		bool Value;

		FHostBoolSlot()
			: Value(false)
		{
		}

		FHostBoolSlot(bool InValue)
			: Value(InValue)
		{
		}
	};

	/** Stand-in only: the storage slot of an array element. */
	template<typename T>
	using THostArraySlot = std::conditional_t<std::is_same_v<T, bool>, FHostBoolSlot, T>;

	/** Stand-in only: calls a sort predicate, dereferencing raw pointer elements as the engine does. */
	template<typename ElementType, typename PredicateType>
	FORCEINLINE bool HostSortPredicate(const PredicateType& Predicate, const ElementType& A, const ElementType& B)
	{
		if constexpr (std::is_pointer_v<ElementType>)
		{
			return Predicate(*A, *B);
		}
		else
		{
			return Predicate(A, B);
		}
	}
}

/** A dynamically sized array of elements. */
template<typename InElementType, typename InAllocatorType = FDefaultAllocator>
class TArray
{
public:
	typedef int32 SizeType;
	typedef InElementType ElementType;
	typedef InAllocatorType AllocatorType;

	/** Empty. */
	TArray() = default;

	/** Copies count elements from a raw array. */
	TArray(const ElementType* Ptr, SizeType Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		if (Count > 0)
		{
			Storage.assign(Ptr, Ptr + Count);
		}
	}

	/** Copies an initializer list. */
	TArray(std::initializer_list<ElementType> InitList)
		: Storage(InitList.begin(), InitList.end())
	{
	}

	TArray(const TArray&) = default;
	TArray(TArray&&) = default;
	TArray& operator=(const TArray&) = default;

	/** Moves; the source is left empty. */
	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			Storage = std::move(Other.Storage);
			Other.Storage.clear();
		}
		return *this;
	}

	/** Replaces the contents with an initializer list. */
	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Storage.assign(InitList.begin(), InitList.end());
		return *this;
	}

	/** The number of elements. */
	[[nodiscard]] FORCEINLINE SizeType Num() const
	{
		return (SizeType)Storage.size();
	}

	/** Whether there are no elements. */
	[[nodiscard]] FORCEINLINE bool IsEmpty() const
	{
		return Storage.empty();
	}

	/** The number of elements that fit without reallocation. */
	[[nodiscard]] FORCEINLINE SizeType Max() const
	{
		return (SizeType)Storage.capacity();
	}

	/** A pointer to the first element. */
	[[nodiscard]] FORCEINLINE ElementType* GetData()
	{
		if constexpr (std::is_same_v<ElementType, bool>)
		{
			return reinterpret_cast<bool*>(Storage.data());
		}
		else
		{
			return Storage.data();
		}
	}

	/** A pointer to the first element. */
	[[nodiscard]] FORCEINLINE const ElementType* GetData() const
	{
		if constexpr (std::is_same_v<ElementType, bool>)
		{
			return reinterpret_cast<const bool*>(Storage.data());
		}
		else
		{
			return Storage.data();
		}
	}

	/** The size of one element in bytes. */
	[[nodiscard]] static constexpr uint32 GetTypeSize()
	{
		return sizeof(ElementType);
	}

	/** Whether an index refers to an element. */
	[[nodiscard]] FORCEINLINE bool IsValidIndex(SizeType Index) const
	{
		return Index >= 0 && Index < Num();
	}

	/** Aborts if the index is out of range. */
	FORCEINLINE void RangeCheck(SizeType Index) const
	{
		checkf((Index >= 0) & (Index < Num()), TEXT("Array index out of bounds: %lld into an array of size %lld"), (long long)Index, (long long)Num());
	}

	[[nodiscard]] FORCEINLINE ElementType& operator[](SizeType Index)
	{
		RangeCheck(Index);
		return GetData()[Index];
	}

	[[nodiscard]] FORCEINLINE const ElementType& operator[](SizeType Index) const
	{
		RangeCheck(Index);
		return GetData()[Index];
	}

	/** The element IndexFromEnd places before the end. */
	[[nodiscard]] ElementType& Last(SizeType IndexFromEnd = 0)
	{
		RangeCheck(Num() - IndexFromEnd - 1);
		return GetData()[(Num() - IndexFromEnd - 1)];
	}

	/** The element IndexFromEnd places before the end. */
	[[nodiscard]] const ElementType& Last(SizeType IndexFromEnd = 0) const
	{
		RangeCheck(Num() - IndexFromEnd - 1);
		return GetData()[(Num() - IndexFromEnd - 1)];
	}

	/** The last element. */
	[[nodiscard]] ElementType& Top()
	{
		return Last();
	}

	/** The last element. */
	[[nodiscard]] const ElementType& Top() const
	{
		return Last();
	}

	/** Removes the last element and returns it. */
	ElementType Pop(EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		RangeCheck(0);
		ElementType Result = MoveTempIfPossible(GetData()[Num() - 1]);
		Storage.pop_back();
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			HostShrinkIfSparse();
		}
		return Result;
	}

	/** Removes the last element and returns it. */
	ElementType Pop(bool bAllowShrinking)
	{
		return Pop(bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
	}

	/** Appends a new element built from the arguments; returns its index. */
	template<typename... ArgsType>
	SizeType Emplace(ArgsType&&... Args)
	{
		Storage.emplace_back(Forward<ArgsType>(Args)...);
		return Num() - 1;
	}

	/** Appends a new element built from the arguments; returns it. */
	template<typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		Storage.emplace_back(Forward<ArgsType>(Args)...);
		return GetData()[Num() - 1];
	}

	/** Inserts a new element built from the arguments at an index. */
	template<typename... ArgsType>
	void EmplaceAt(SizeType Index, ArgsType&&... Args)
	{
		check(Index >= 0 && Index <= Num());
		Storage.emplace(Storage.begin() + Index, Forward<ArgsType>(Args)...);
	}

	/** Appends a copy; returns its index. */
	SizeType Add(const ElementType& Item)
	{
		Storage.push_back(Item);
		return Num() - 1;
	}

	/** Appends by moving; returns its index. */
	SizeType Add(ElementType&& Item)
	{
		Storage.push_back(MoveTempIfPossible(Item));
		return Num() - 1;
	}

	/** Appends a copy; returns it. */
	ElementType& Add_GetRef(const ElementType& Item)
	{
		Storage.push_back(Item);
		return GetData()[Num() - 1];
	}

	/** Appends by moving; returns it. */
	ElementType& Add_GetRef(ElementType&& Item)
	{
		Storage.push_back(MoveTempIfPossible(Item));
		return GetData()[Num() - 1];
	}

	/** Appends the item unless an equal one exists; returns the index of the item in the array. */
	SizeType AddUnique(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}

	/** Appends the item unless an equal one exists; returns the index of the item in the array. */
	SizeType AddUnique(ElementType&& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTempIfPossible(Item));
	}

	/** Appends default-constructed elements; returns the index of the first. */
	SizeType AddDefaulted(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType Index = Num();
		Storage.resize((size_t)(Index + Count));
		return Index;
	}

	/** Appends a default-constructed element; returns it. */
	ElementType& AddDefaulted_GetRef()
	{
		Storage.emplace_back();
		return GetData()[Num() - 1];
	}

	/** Appends zeroed (value-initialised) elements; returns the index of the first. */
	SizeType AddZeroed(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType Index = Num();
		Storage.resize((size_t)(Index + Count));
		return Index;
	}

	/** Appends a zeroed (value-initialised) element; returns it. */
	ElementType& AddZeroed_GetRef()
	{
		Storage.emplace_back();
		return GetData()[Num() - 1];
	}

	/** Appends elements without meaningful values (value-initialised here); returns the index of the first. */
	SizeType AddUninitialized(SizeType Count = 1)
	{
		return AddZeroed(Count);
	}

	/** Inserts a copy at an index; returns the index. */
	SizeType Insert(const ElementType& Item, SizeType Index)
	{
		check(Index >= 0 && Index <= Num());
		Storage.insert(Storage.begin() + Index, Item);
		return Index;
	}

	/** Inserts by moving at an index; returns the index. */
	SizeType Insert(ElementType&& Item, SizeType Index)
	{
		check(Index >= 0 && Index <= Num());
		Storage.insert(Storage.begin() + Index, MoveTempIfPossible(Item));
		return Index;
	}

	/** Inserts copies of another array's elements at an index; returns the index. */
	SizeType Insert(const TArray& Items, SizeType InIndex)
	{
		check(InIndex >= 0 && InIndex <= Num());
		check(&Items != this);
		Storage.insert(Storage.begin() + InIndex, Items.Storage.begin(), Items.Storage.end());
		return InIndex;
	}

	/** Inserts default-constructed elements at an index. */
	void InsertDefaulted(SizeType Index, SizeType Count = 1)
	{
		check(Index >= 0 && Index <= Num() && Count >= 0);
		Storage.insert(Storage.begin() + Index, (size_t)Count, ElementType());
	}

	/** Inserts zeroed elements at an index. */
	void InsertZeroed(SizeType Index, SizeType Count = 1)
	{
		InsertDefaulted(Index, Count);
	}

	/** Appends copies of another array's elements. */
	void Append(const TArray& Source)
	{
		if (&Source == this)
		{
			const TArray Copy(Source);
			Storage.insert(Storage.end(), Copy.Storage.begin(), Copy.Storage.end());
			return;
		}
		Storage.insert(Storage.end(), Source.Storage.begin(), Source.Storage.end());
	}

	/** Appends another array's elements by moving them; the source is left empty. */
	void Append(TArray&& Source)
	{
		check(&Source != this);
		Storage.insert(Storage.end(), std::make_move_iterator(Source.Storage.begin()), std::make_move_iterator(Source.Storage.end()));
		Source.Storage.clear();
	}

	/** Appends count elements from a raw array. */
	void Append(const ElementType* Ptr, SizeType Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		if (Count > 0)
		{
			Storage.insert(Storage.end(), Ptr, Ptr + Count);
		}
	}

	/** Appends an initializer list. */
	void Append(std::initializer_list<ElementType> InitList)
	{
		Storage.insert(Storage.end(), InitList.begin(), InitList.end());
	}

	/** Appends copies of another array's elements. */
	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	/** Appends another array's elements by moving them. */
	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}

	/** Appends an initializer list. */
	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	/** Removes Count elements at an index, keeping the order. */
	void RemoveAt(SizeType Index, SizeType Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check((Count >= 0) & (Index >= 0) & (Index + Count <= Num()));
		Storage.erase(Storage.begin() + Index, Storage.begin() + Index + Count);
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			HostShrinkIfSparse();
		}
	}

	/** Removes Count elements at an index, keeping the order. */
	void RemoveAt(SizeType Index, SizeType Count, bool bAllowShrinking)
	{
		RemoveAt(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
	}

	/** Removes Count elements at an index, filling the gap from the end; the order changes. */
	void RemoveAtSwap(SizeType Index, SizeType Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check((Count >= 0) & (Index >= 0) & (Index + Count <= Num()));
		if (Count == 0)
		{
			return;
		}
		const SizeType NumElementsInHole = Count;
		const SizeType NumElementsAfterHole = Num() - (Index + Count);
		const SizeType NumElementsToMoveIntoHole = NumElementsAfterHole < NumElementsInHole ? NumElementsAfterHole : NumElementsInHole;
		for (SizeType Offset = 0; Offset < NumElementsToMoveIntoHole; ++Offset)
		{
			GetData()[(Index + Offset)] = MoveTempIfPossible(GetData()[(Num() - NumElementsToMoveIntoHole + Offset)]);
		}
		Storage.resize((size_t)(Num() - Count));
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			HostShrinkIfSparse();
		}
	}

	/** Removes Count elements at an index, filling the gap from the end; the order changes. */
	void RemoveAtSwap(SizeType Index, SizeType Count, bool bAllowShrinking)
	{
		RemoveAtSwap(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
	}

	/** Removes every element equal to the item; returns how many were removed. */
	SizeType Remove(const ElementType& Item)
	{
		const ElementType Copy(Item);
		return RemoveAll([&Copy](const ElementType& Element) { return Element == Copy; });
	}

	/** Removes the first element equal to the item, keeping the order; returns 0 or 1. */
	SizeType RemoveSingle(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	/** Removes the first element equal to the item, filling the gap from the end; returns 0 or 1. */
	SizeType RemoveSingleSwap(const ElementType& Item, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, AllowShrinking);
		return 1;
	}

	/** Removes every element equal to the item, filling gaps from the end; returns how many were removed. */
	SizeType RemoveSwap(const ElementType& Item, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		SizeType Removed = 0;
		for (SizeType Index = 0; Index < Num(); )
		{
			if ((*this)[Index] == Item)
			{
				RemoveAtSwap(Index, 1, EAllowShrinking::No);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			HostShrinkIfSparse();
		}
		return Removed;
	}

	/** Removes every element matching the predicate, keeping the order; returns how many were removed. */
	template<typename PredicateType>
	SizeType RemoveAll(const PredicateType& Predicate)
	{
		const SizeType OldNum = Num();
		ElementType* NewEnd = std::remove_if(begin(), end(), [&Predicate](ElementType& Element) { return (bool)Predicate(Element); });
		Storage.erase(Storage.begin() + (NewEnd - begin()), Storage.end());
		return OldNum - Num();
	}

	/** Removes every element matching the predicate, filling gaps from the end; returns how many were removed. */
	template<typename PredicateType>
	SizeType RemoveAllSwap(const PredicateType& Predicate, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		SizeType Removed = 0;
		for (SizeType Index = 0; Index < Num(); )
		{
			if (Predicate((*this)[Index]))
			{
				RemoveAtSwap(Index, 1, EAllowShrinking::No);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			HostShrinkIfSparse();
		}
		return Removed;
	}

	/** Removes every element but keeps the memory, reserving at least NewSize. */
	void Reset(SizeType NewSize = 0)
	{
		check(NewSize >= 0);
		Storage.clear();
		if (NewSize > Max())
		{
			Storage.reserve((size_t)NewSize);
		}
	}

	/** Removes every element and releases the memory, keeping room for Slack elements. */
	void Empty(SizeType Slack = 0)
	{
		check(Slack >= 0);
		Storage.clear();
		if (Slack == 0)
		{
			Storage.shrink_to_fit();
		}
		else if (Slack != Max())
		{
			std::vector<UE::Core::Private::THostArraySlot<ElementType>> Fresh;
			Fresh.reserve((size_t)Slack);
			Storage.swap(Fresh);
		}
	}

	/** Resizes, default-constructing new elements. */
	void SetNum(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check(NewNum >= 0);
		Storage.resize((size_t)NewNum);
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			HostShrinkIfSparse();
		}
	}

	/** Resizes, default-constructing new elements. */
	void SetNum(SizeType NewNum, bool bAllowShrinking)
	{
		SetNum(NewNum, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
	}

	/** Resizes, zeroing (value-initialising) new elements. */
	void SetNumZeroed(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		SetNum(NewNum, AllowShrinking);
	}

	/** Resizes, leaving new elements without meaningful values (value-initialised here). */
	void SetNumUninitialized(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		SetNum(NewNum, AllowShrinking);
	}

	/** Makes room for at least Number elements. */
	void Reserve(SizeType Number)
	{
		check(Number >= 0);
		if (Number > Max())
		{
			Storage.reserve((size_t)Number);
		}
	}

	/** Releases unused memory. */
	void Shrink()
	{
		Storage.shrink_to_fit();
	}

	/** Swaps two elements. */
	void Swap(SizeType FirstIndexToSwap, SizeType SecondIndexToSwap)
	{
		RangeCheck(FirstIndexToSwap);
		RangeCheck(SecondIndexToSwap);
		std::swap(GetData()[FirstIndexToSwap], GetData()[SecondIndexToSwap]);
	}

	/** Whether an element equals the item. */
	template<typename ComparisonType>
	[[nodiscard]] bool Contains(const ComparisonType& Item) const
	{
		for (const ElementType& Element : *this)
		{
			if (Element == Item)
			{
				return true;
			}
		}
		return false;
	}

	/** Whether an element matches the predicate. */
	template<typename PredicateType>
	[[nodiscard]] bool ContainsByPredicate(PredicateType Predicate) const
	{
		return FindByPredicate(Predicate) != nullptr;
	}

	/** The index of the first element equal to the item, or INDEX_NONE. */
	[[nodiscard]] SizeType Find(const ElementType& Item) const
	{
		for (SizeType Index = 0; Index < Num(); ++Index)
		{
			if (GetData()[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** Finds the first element equal to the item; returns whether found. */
	bool Find(const ElementType& Item, SizeType& Index) const
	{
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	/** The index of the last element equal to the item, or INDEX_NONE. */
	[[nodiscard]] SizeType FindLast(const ElementType& Item) const
	{
		for (SizeType Index = Num() - 1; Index >= 0; --Index)
		{
			if (GetData()[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** Finds the last element equal to the item; returns whether found. */
	bool FindLast(const ElementType& Item, SizeType& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	/** The index of the last element matching the predicate, or INDEX_NONE. */
	template<typename PredicateType>
	[[nodiscard]] SizeType FindLastByPredicate(PredicateType Predicate) const
	{
		for (SizeType Index = Num() - 1; Index >= 0; --Index)
		{
			if (Predicate(GetData()[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** The index of the first element equal to the key, or INDEX_NONE. */
	template<typename KeyType>
	[[nodiscard]] SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType Index = 0; Index < Num(); ++Index)
		{
			if (GetData()[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** The index of the first element matching the predicate, or INDEX_NONE. */
	template<typename PredicateType>
	[[nodiscard]] SizeType IndexOfByPredicate(PredicateType Predicate) const
	{
		for (SizeType Index = 0; Index < Num(); ++Index)
		{
			if (Predicate(GetData()[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** The first element equal to the key, or null. */
	template<typename KeyType>
	[[nodiscard]] ElementType* FindByKey(const KeyType& Key)
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? &GetData()[Index] : nullptr;
	}

	/** The first element equal to the key, or null. */
	template<typename KeyType>
	[[nodiscard]] const ElementType* FindByKey(const KeyType& Key) const
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? &GetData()[Index] : nullptr;
	}

	/** The first element matching the predicate, or null. */
	template<typename PredicateType>
	[[nodiscard]] ElementType* FindByPredicate(PredicateType Predicate)
	{
		const SizeType Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? &GetData()[Index] : nullptr;
	}

	/** The first element matching the predicate, or null. */
	template<typename PredicateType>
	[[nodiscard]] const ElementType* FindByPredicate(PredicateType Predicate) const
	{
		const SizeType Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? &GetData()[Index] : nullptr;
	}

	/** A new array of the elements matching the predicate. */
	template<typename PredicateType>
	[[nodiscard]] TArray FilterByPredicate(PredicateType Predicate) const
	{
		TArray Result;
		for (const ElementType& Element : *this)
		{
			if (Predicate(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	/** Sorts with operator< (not stable); raw pointers are compared by the values they point to. */
	void Sort()
	{
		Sort([](const auto& A, const auto& B) { return A < B; });
	}

	/** Sorts with a predicate (not stable); raw pointers are passed to it dereferenced. */
	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		std::sort(begin(), end(), [&Predicate](const ElementType& A, const ElementType& B)
		{
			return UE::Core::Private::HostSortPredicate(Predicate, A, B);
		});
	}

	/** Sorts with operator<, keeping the order of equal elements; raw pointers are compared by the values they point to. */
	void StableSort()
	{
		StableSort([](const auto& A, const auto& B) { return A < B; });
	}

	/** Sorts with a predicate, keeping the order of equal elements; raw pointers are passed to it dereferenced. */
	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(begin(), end(), [&Predicate](const ElementType& A, const ElementType& B)
		{
			return UE::Core::Private::HostSortPredicate(Predicate, A, B);
		});
	}

	/** Element-wise equality. */
	[[nodiscard]] bool operator==(const TArray& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (SizeType Index = 0; Index < Num(); ++Index)
		{
			if (!(GetData()[Index] == Other.GetData()[Index]))
			{
				return false;
			}
		}
		return true;
	}

	/** Element-wise inequality. */
	[[nodiscard]] bool operator!=(const TArray& Other) const
	{
		return !(*this == Other);
	}

	/** The bytes used by the allocation. */
	[[nodiscard]] SIZE_T GetAllocatedSize() const
	{
		return Storage.capacity() * sizeof(ElementType);
	}

	FORCEINLINE ElementType* begin()
	{
		return GetData();
	}

	FORCEINLINE const ElementType* begin() const
	{
		return GetData();
	}

	FORCEINLINE ElementType* end()
	{
		return GetData() + Num();
	}

	FORCEINLINE const ElementType* end() const
	{
		return GetData() + Num();
	}

private:
	/** Releases memory after a large shrink. */
	void HostShrinkIfSparse()
	{
		if (Storage.capacity() > 16 && Storage.size() * 4 < Storage.capacity())
		{
			Storage.shrink_to_fit();
		}
	}

	std::vector<UE::Core::Private::THostArraySlot<ElementType>> Storage;
};
