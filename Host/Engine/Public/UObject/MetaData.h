#pragma once

#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"

/** A package's metadata: string values by key for the objects inside it, saved with the package. */
class UMetaData : public UObject
{
	HOST_DECLARE_CLASS(UMetaData, UObject)

public:
	/** The value stored for the object under Key, or an empty string. */
	const FString& GetValue(const UObject* Object, FName Key);

	bool HasValue(const UObject* Object, FName Key);

	void SetValue(const UObject* Object, FName Key, const TCHAR* Value);

	/** Every value stored for the object, or null when it has none. */
	TMap<FName, FString>* GetMapForObject(const UObject* Object);

	/** The package's bookkeeping, never an asset of its own. */
	virtual bool IsAsset() const override
	{
		return false;
	}

private:
	TMap<const UObject*, TMap<FName, FString>> ObjectMetaDataMap;
};
