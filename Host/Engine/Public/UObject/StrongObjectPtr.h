/*
 * Holds an engine object through a count kept on the object itself. Copies and resets go through
 * Attach and Detach, while moves hand the existing reference over, so each non-null holder
 * accounts for one count.
 */
#pragma once

#include "UObject/Object.h"

/** Stand-in only: the referencer name a strong object pointer gives the collector by default. */
struct FHostDefaultStrongObjectPtrReferencerNameProvider
{
};

/** Keeps an engine object from being collected while the pointer holds it. */
template<typename ObjectType, typename ReferencerNameProvider = FHostDefaultStrongObjectPtrReferencerNameProvider>
class TStrongObjectPtr
{
public:
	TStrongObjectPtr(TYPE_OF_NULLPTR = nullptr)
	{
	}

	explicit TStrongObjectPtr(ObjectType* InObject)
	{
		Attach(InObject);
	}

	TStrongObjectPtr(const TStrongObjectPtr& Other)
	{
		Attach(Other.Object);
	}

	TStrongObjectPtr(TStrongObjectPtr&& Other)
		: Object(Other.Object)
	{
		Other.Object = nullptr;
	}

	/* A template never serves as the copy constructor, so the same-type one above is needed as
	   well. */
	template<typename OtherObjectType, typename OtherReferencerNameProvider>
	TStrongObjectPtr(const TStrongObjectPtr<OtherObjectType, OtherReferencerNameProvider>& Other)
	{
		Attach(Other.Get());
	}

	~TStrongObjectPtr()
	{
		Detach();
	}

	TStrongObjectPtr& operator=(const TStrongObjectPtr& Other)
	{
		if (this != &Other)
		{
			Reset(Other.Object);
		}
		return *this;
	}

	TStrongObjectPtr& operator=(TStrongObjectPtr&& Other)
	{
		if (this != &Other)
		{
			/* Only the old object's count drops; the reference held by Other is taken over without
			   touching its count. */
			Detach();
			Object = Other.Object;
			Other.Object = nullptr;
		}
		return *this;
	}

	ObjectType* Get() const
	{
		return Object;
	}

	ObjectType* operator->() const
	{
		return Object;
	}

	ObjectType& operator*() const
	{
		return *Object;
	}

	/* False for a held object marked as garbage, so this can fail while Get() is non-null. */
	bool IsValid() const
	{
		return ::IsValid(Object);
	}

	explicit operator bool() const
	{
		return IsValid();
	}

	void Reset(ObjectType* InNewObject = nullptr)
	{
		/* Resetting to the object already held does nothing, so its count never dips in between. */
		if (InNewObject != Object)
		{
			Detach();
			Attach(InNewObject);
		}
	}

private:
	/* Overwrites Object without releasing it, so the pointer must be empty or detached first. */
	void Attach(ObjectType* InObject)
	{
		Object = InObject;
		if (Object)
		{
			Object->HostAddStrongReference();
		}
	}

	void Detach()
	{
		if (Object)
		{
			Object->HostReleaseStrongReference();
			Object = nullptr;
		}
	}

	ObjectType* Object = nullptr;
};
