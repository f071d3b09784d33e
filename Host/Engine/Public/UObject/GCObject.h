#pragma once

#include "Containers/UnrealString.h"

class FReferenceCollector;
class UObject;

/** A plain object that reports the engine objects it holds to the garbage collector. */
class FGCObject
{
public:
	FGCObject() = default;
	virtual ~FGCObject() = default;

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;

	virtual FString GetReferencerName() const = 0;

	virtual bool GetReferencerPropertyName(UObject* Object, FString& OutPropertyName) const
	{
		(void)Object;
		(void)OutPropertyName;
		return false;
	}
};
