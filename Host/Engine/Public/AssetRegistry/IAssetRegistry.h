#pragma once

#include "AssetRegistry/AssetData.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

/** The asset registry: which assets exist under which package paths, in memory and on disk. */
class IAssetRegistry
{
public:
	virtual ~IAssetRegistry() = default;

	static IAssetRegistry* Get();
	static IAssetRegistry& GetChecked();

	/** Appends the assets under a path: those in memory first, then those on disk whose package is not in memory. */
	virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive = false, bool bIncludeOnlyOnDiskAssets = false) const = 0;

	virtual bool AddPath(const FString& PathToAdd) = 0;

	/** Forgets a path; succeeds only if no assets remain under it. */
	virtual bool RemovePath(const FString& PathToRemove) = 0;
};
