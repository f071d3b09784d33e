#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

class UFactory;

/** One file to import: where it goes, how it is named and what the import may do; the importer fills in what it made. */
class UAssetImportTask : public UObject
{
	HOST_DECLARE_CLASS(UAssetImportTask, UObject)

public:
	FString Filename;
	FString DestinationPath;
	FString DestinationName;
	bool bReplaceExisting = false;
	bool bReplaceExistingSettings = false;
	bool bAutomated = false;
	bool bSave = false;
	bool bAsync = false;
	TObjectPtr<UFactory> Factory;
	TObjectPtr<UObject> Options;
	TArray<FString> ImportedObjectPaths;

	/** The objects the import made, in the order the importer made them. */
	const TArray<UObject*>& GetObjects() const
	{
		return HostObjects;
	}

	/** Stand-in only: an entry of what GetObjects returns, as the importer adds it (null included). */
	void HostAddObject(UObject* InObject)
	{
		HostObjects.Add(InObject);
	}

private:
	TArray<UObject*> HostObjects;
};
