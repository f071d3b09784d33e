#pragma once

#include "Containers/Array.h"

/** An array that owns its elements through pointers, so they keep their addresses as it grows. */
template<typename T>
class TIndirectArray
{
public:
	TIndirectArray() = default;

	TIndirectArray(const TIndirectArray&) = delete;
	TIndirectArray& operator=(const TIndirectArray&) = delete;

	~TIndirectArray()
	{
		Empty();
	}

	int32 Num() const
	{
		return Array.Num();
	}

	bool IsValidIndex(int32 Index) const
	{
		return Array.IsValidIndex(Index);
	}

	T& operator[](int32 Index)
	{
		return *Array[Index];
	}

	const T& operator[](int32 Index) const
	{
		return *Array[Index];
	}

	/** Takes ownership of the element. */
	int32 Add(T* Item)
	{
		return Array.Add(Item);
	}

	void Empty()
	{
		for (T* Item : Array)
		{
			delete Item;
		}
		Array.Empty();
	}

private:
	TArray<T*> Array;
};
