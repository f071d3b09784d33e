#pragma once

#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

class UObject;

/** What the asset registry knows of one asset, whether it is in memory or only on disk. */
struct FAssetData
{
	FAssetData() = default;

	FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FName InAssetClass)
		: PackageName(InPackageName)
		, PackagePath(InPackagePath)
		, AssetName(InAssetName)
		, HostAssetClass(InAssetClass)
	{
	}

	/** The asset's object, loading its package from disk when it is not in memory; null when it cannot be loaded. */
	UObject* GetAsset(TSet<FName> LoadTags = {}) const;

	bool IsValid() const
	{
		return !AssetName.IsNone();
	}

	FString GetObjectPathString() const
	{
		return PackageName.ToString() + TEXT(".") + AssetName.ToString();
	}

	FName PackageName;
	FName PackagePath;
	FName AssetName;

	/** Stand-in only: the class name the registry recorded. */
	FName HostAssetClass;
};
