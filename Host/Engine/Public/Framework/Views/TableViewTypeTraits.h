/*
 * Lets list code represent "no item" even for item types that cannot be null, by pairing each
 * supported type with a nullable one and helpers to test, clear, make and convert it. The primary
 * template is only declared, so using the traits with anything but a TSharedPtr, TSharedRef or raw
 * pointer fails to compile.
 */
#pragma once

#include "Templates/SharedPointer.h"

/** What a list needs to know of its item type: the type that can also be null. */
template<typename T, typename Enable = void>
struct TListTypeTraits;

template<typename T, ESPMode Mode>
struct TListTypeTraits<TSharedPtr<T, Mode>>
{
	typedef TSharedPtr<T, Mode> NullableType;

	static bool IsPtrValid(const NullableType& InPtr)
	{
		return InPtr.IsValid();
	}

	static void ResetPtr(NullableType& InPtr)
	{
		InPtr.Reset();
	}

	static NullableType MakeNullPtr()
	{
		return NullableType();
	}

	static TSharedPtr<T, Mode> NullableItemTypeConvertToItemType(const NullableType& InPtr)
	{
		return InPtr;
	}
};

/* A TSharedRef has no null state, so the matching TSharedPtr stands in. */
template<typename T, ESPMode Mode>
struct TListTypeTraits<TSharedRef<T, Mode>>
{
	typedef TSharedPtr<T, Mode> NullableType;

	static bool IsPtrValid(const NullableType& InPtr)
	{
		return InPtr.IsValid();
	}

	static void ResetPtr(NullableType& InPtr)
	{
		InPtr.Reset();
	}

	static NullableType MakeNullPtr()
	{
		return NullableType();
	}

	static TSharedRef<T, Mode> NullableItemTypeConvertToItemType(const NullableType& InPtr)
	{
		/* Needs a valid pointer, so check IsPtrValid first. */
		return InPtr.ToSharedRef();
	}
};

template<typename T>
struct TListTypeTraits<T*>
{
	typedef T* NullableType;

	static bool IsPtrValid(T* InPtr)
	{
		return InPtr != nullptr;
	}

	static void ResetPtr(T*& InPtr)
	{
		InPtr = nullptr;
	}

	static T* MakeNullPtr()
	{
		return nullptr;
	}

	static T* NullableItemTypeConvertToItemType(T* InPtr)
	{
		return InPtr;
	}
};
