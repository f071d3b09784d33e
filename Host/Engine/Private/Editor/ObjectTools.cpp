#include "ObjectTools.h"

#include "Editor.h"
#include "HAL/FileManager.h"
#include "HostEngine.h"
#include "Misc/AssertionMacros.h"
#include "Misc/PackageName.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	int32 DeleteObjectsCallCount = 0;
}

int32 UE::Host::GetDeleteObjectsCallCount()
{
	return DeleteObjectsCallCount;
}

namespace
{
	/** As the engine's delete and package unloading do for an asset, without checking that the subsystem is there. */
	void CloseEditorsFor(UObject* Asset)
	{
		UAssetEditorSubsystem* AssetEditorSubsystem = GEditor->GetEditorSubsystem<UAssetEditorSubsystem>();
		checkf(AssetEditorSubsystem, TEXT("Closing the editors of %s without an asset editor subsystem: the editor would crash here"), *Asset->GetPathName());
		AssetEditorSubsystem->CloseAllEditorsForAsset(Asset);
	}

	void CollectObjectsInPackage(UObject* Outer, TArray<UObject*>& OutObjects)
	{
		for (UObject* Inner : Outer->HostGetInnerObjects())
		{
			OutObjects.Add(Inner);
			CollectObjectsInPackage(Inner, OutObjects);
		}
	}

	/** As UPackageTools::UnloadPackages: each package's assets lose their editors, then the package and all it holds go. */
	void UnloadPackages(const TArray<UPackage*>& Packages)
	{
		if (!GEditor)
		{
			return;
		}
		for (UPackage* Package : Packages)
		{
			TArray<UObject*> ObjectsInPackage;
			CollectObjectsInPackage(Package, ObjectsInPackage);
			for (UObject* Object : ObjectsInPackage)
			{
				if (Object->IsAsset())
				{
					CloseEditorsFor(Object);
				}
			}
			for (UObject* Object : ObjectsInPackage)
			{
				Object->ClearFlags(RF_Standalone);
				Object->MarkAsGarbage();
			}
			Package->MarkAsGarbage();
		}
	}
}

int32 ObjectTools::DeleteObjectsUnchecked(const TArray<UObject*>& ObjectsToDelete)
{
	++DeleteObjectsCallCount;

	// As DeleteSingleObject: an asset's editors close, its package is marked dirty, and it stops being an asset.
	TArray<UObject*> Deleted;
	for (UObject* Object : ObjectsToDelete)
	{
		if (!ensure(Object))
		{
			continue;
		}
		if (GEditor && Object->IsAsset())
		{
			CloseEditorsFor(Object);
		}
		Object->MarkPackageDirty();
		Object->ClearFlags(RF_Public | RF_Standalone);
		// Nothing the stand-in tracks refers to it any more: the collector may take it.
		Object->MarkAsGarbage();
		Deleted.Add(Object);
	}
	if (Deleted.Num() == 0)
	{
		return 0;
	}

	// As CleanupAfterSuccessfulDelete: every package a deleted object lived in is cleaned, unloaded and its
	// file deleted; the garbage is collected before the call returns, so the objects and packages are freed.
	TArray<UPackage*> Packages;
	for (UObject* Object : Deleted)
	{
		UPackage* Package = Object->GetOutermost();
		if (Package && Package != GetTransientPackage())
		{
			Packages.AddUnique(Package);
		}
	}
	TArray<FString> FilesToDelete;
	for (UPackage* Package : Packages)
	{
		Package->SetDirtyFlag(false);
		FString Filename;
		if (FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension())
			&& IFileManager::Get().FileExists(*Filename))
		{
			FilesToDelete.Add(Filename);
		}
	}
	UnloadPackages(Packages);
	CollectGarbage(RF_NoFlags);
	for (const FString& Filename : FilesToDelete)
	{
		IFileManager::Get().Delete(*Filename, false, true, true);
	}
	return Deleted.Num();
}

FString ObjectTools::SanitizeObjectName(const FString& InObjectName)
{
	return SanitizeInvalidChars(InObjectName, INVALID_OBJECTNAME_CHARACTERS);
}

FString ObjectTools::SanitizeInvalidChars(const FString& InText, const FString& InvalidChars)
{
	return SanitizeInvalidChars(InText, *InvalidChars);
}

FString ObjectTools::SanitizeInvalidChars(const FString& InText, const TCHAR* InvalidChars)
{
	FString Result = InText;
	SanitizeInvalidCharsInline(Result, InvalidChars);
	return Result;
}

void ObjectTools::SanitizeInvalidCharsInline(FString& InText, const TCHAR* InvalidChars)
{
	for (const TCHAR* Invalid = InvalidChars; *Invalid; ++Invalid)
	{
		InText.ReplaceCharInline(*Invalid, TEXT('_'), ESearchCase::CaseSensitive);
	}
}
