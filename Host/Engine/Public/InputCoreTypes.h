/*
 * Identifies keys and mouse buttons by name, so equality, hashing and validity all rest on the
 * FName.
 */
#pragma once

#include "UObject/NameTypes.h"

/** A key or mouse button. */
struct FKey
{
	FKey() = default;

	FKey(const FName InName)
		: KeyName(InName)
	{
	}

	FKey(const TCHAR* InName)
		: KeyName(InName)
	{
	}

	FName GetFName() const
	{
		return KeyName;
	}

	bool IsValid() const
	{
		return !KeyName.IsNone();
	}

	bool operator==(const FKey& Other) const
	{
		return KeyName == Other.KeyName;
	}

	/* Hashes the same name that operator== compares, so equal keys hash alike, as a TSet of keys
	   requires. */
	friend uint32 GetTypeHash(const FKey& Key)
	{
		return GetTypeHash(Key.KeyName);
	}

private:
	FName KeyName;
};

struct EKeys
{
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey Invalid;
};
