#pragma once

#include "AssetRegistry/IAssetRegistry.h"
#include "Containers/Array.h"
#include "Modules/ModuleInterface.h"

/** The "AssetRegistry" module. */
class FAssetRegistryModule : public IModuleInterface
{
public:
	FAssetRegistryModule();
	virtual ~FAssetRegistryModule() override;

	virtual IAssetRegistry& Get() const;

	bool IsValid() const
	{
		return AssetRegistry != nullptr;
	}

	IAssetRegistry* TryGet() const
	{
		return AssetRegistry;
	}

	static IAssetRegistry& GetRegistry();

	/** Stand-in only: every path given to RemovePath, in order. */
	TArray<FString> HostGetRemovedPaths() const;

	/** Stand-in only: every GetAssetsByPath call as (path, recursive, only-on-disk). */
	struct FHostQuery
	{
		FName PackagePath;
		bool bRecursive = false;
		bool bIncludeOnlyOnDiskAssets = false;
	};
	TArray<FHostQuery> HostGetQueries() const;

private:
	IAssetRegistry* AssetRegistry = nullptr;
};
