/*
 * Issues handles from one shared counter; a handle carries its number by value, so copies compare
 * equal and hash alike while separately generated ones differ.
 */
#pragma once

#include "HAL/Platform.h"

/** Identifies one binding of a multicast delegate. Zero means "never issued". */
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle()
		: ID(0)
	{
	}

	explicit FDelegateHandle(EGenerateNewHandleType)
		: ID(GenerateNewID())
	{
	}

	bool IsValid() const
	{
		return ID != 0;
	}

	void Reset()
	{
		ID = 0;
	}

	bool operator==(const FDelegateHandle& Rhs) const
	{
		return ID == Rhs.ID;
	}

	friend uint32 GetTypeHash(const FDelegateHandle& Key)
	{
		return static_cast<uint32>(Key.ID);
	}

private:
	static uint64 GenerateNewID()
	{
		/* Incrementing before returning makes the first ID 1, keeping 0 for invalid handles. */
		static uint64 NextID = 0;
		return ++NextID;
	}

	uint64 ID;
};
