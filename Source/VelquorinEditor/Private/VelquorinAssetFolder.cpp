/*
 * Looks up what the asset registry lists at or below a package path, either to test whether
 * anything is there or to collect the objects themselves.
 */
#include "VelquorinAssetFolder.h"

#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Modules/ModuleManager.h"
#include "UObject/Object.h"

namespace Velquorin::Private
{
	TArray<FAssetData> GetAssetsInFolder(const FString& PackagePath)
	{
		IAssetRegistry& AssetRegistry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
		TArray<FAssetData> Assets;
		// True includes subfolders; false also admits assets not yet on disk, without which
		// unsaved imports would be missed.
		AssetRegistry.GetAssetsByPath(FName(*PackagePath), Assets, true, false);
		return Assets;
	}
}

bool Velquorin::FolderHoldsAssets(const FString& PackagePath)
{
	return Private::GetAssetsInFolder(PackagePath).Num() > 0;
}

void Velquorin::AppendAssetsInFolder(const FString& PackagePath, TArray<UObject*>& InOutObjects)
{
	for (const FAssetData& Asset : Private::GetAssetsInFolder(PackagePath))
	{
		if (UObject* Object = Asset.GetAsset())
		{
			InOutObjects.AddUnique(Object);
		}
	}
}
