#include "VelquorinPreviewAssets.h"

#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Editor.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/Object.h"
#include "UObject/Package.h"

namespace Velquorin::Private
{
	const FName AssetRegistryModuleName(TEXT("AssetRegistry"));

	/** The purged package paths, in the order of processing; previews are imported below the first. */
	const TCHAR* const PreviewPackagePaths[] = { TEXT("/Game/__VelquorinPreview"), TEXT("/Game/VelquorinPreview"), TEXT("/VelquorinPreview") };

	void DeletePreviewPackages(FAssetRegistryModule& AssetRegistryModule, const TArray<FString>& PackagePaths)
	{
		IAssetRegistry& AssetRegistry = AssetRegistryModule.Get();

		// Sub-paths and assets that exist only in memory count too.
		TArray<FAssetData> Assets;
		for (const FString& PackagePath : PackagePaths)
		{
			AssetRegistry.GetAssetsByPath(FName(*PackagePath), Assets, true, false);
		}

		TArray<UObject*> ObjectsToDelete;
		for (const FAssetData& Asset : Assets)
		{
			UObject* Object = Asset.GetAsset();
			if (!Object)
			{
				continue;
			}

			if (UPackage* Package = Object->GetOutermost())
			{
				Package->SetDirtyFlag(false);
			}
			ObjectsToDelete.Add(Object);
		}

		if (ObjectsToDelete.Num() > 0)
		{
			ObjectTools::DeleteObjectsUnchecked(ObjectsToDelete);
		}

		for (const FString& PackagePath : PackagePaths)
		{
			AssetRegistry.RemovePath(PackagePath);
		}
	}
}

void Velquorin::PurgePreviewAssets(bool bLoadAssetRegistry)
{
	TArray<FString> PackagePaths;
	for (const TCHAR* PackagePath : Private::PreviewPackagePaths)
	{
		PackagePaths.Add(PackagePath);
	}

	// What the registry gives are assets. Once they cannot be deleted it is neither loaded nor asked:
	// loading them would only leave them behind.
	FAssetRegistryModule* AssetRegistryModule = nullptr;
	if (CanDeleteAssets())
	{
		if (FModuleManager::Get().IsModuleLoaded(Private::AssetRegistryModuleName))
		{
			AssetRegistryModule = &FModuleManager::GetModuleChecked<FAssetRegistryModule>(Private::AssetRegistryModuleName);
		}
		else if (bLoadAssetRegistry)
		{
			AssetRegistryModule = &FModuleManager::LoadModuleChecked<FAssetRegistryModule>(Private::AssetRegistryModuleName);
		}
	}

	if (AssetRegistryModule)
	{
		Private::DeletePreviewPackages(*AssetRegistryModule, PackagePaths);
	}

	// The folders go whether or not the registry could be asked.
	const TArray<FString> Folders = {
		FPaths::ProjectContentDir() / TEXT("__VelquorinPreview"),
		FPaths::ProjectContentDir() / TEXT("VelquorinPreview"),
		FPaths::ProjectIntermediateDir() / TEXT("VelquorinPreview")
	};
	for (const FString& Folder : Folders)
	{
		IFileManager::Get().DeleteDirectory(*Folder, false, true);
	}
}

bool Velquorin::CanDeleteAssets()
{
	return !GEditor || GEditor->GetEditorSubsystem<UAssetEditorSubsystem>() != nullptr;
}

bool Velquorin::IsInPreviewPackagePath(const FString& PackagePath)
{
	for (const TCHAR* PreviewPackagePath : Private::PreviewPackagePaths)
	{
		// The separator is part of the prefix, so a folder such as VelquorinPreviewArt is not one of them.
		if (PackagePath.Equals(PreviewPackagePath, ESearchCase::IgnoreCase)
			|| PackagePath.StartsWith(FString(PreviewPackagePath) + TEXT("/"), ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}
