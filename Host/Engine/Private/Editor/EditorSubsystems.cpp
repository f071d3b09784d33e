/*
 * Handles editor shutdown, metadata tags on assets and the saving of loaded assets. Tags are
 * stored in the metadata of the object's package, and saving also works by package: assets are
 * first reduced to a list of distinct packages, which are then written one by one.
 */
#include "Editor.h"
#include "EditorSubsystem.h"
#include "Engine/Engine.h"
#include "HostEngine.h"
#include "Misc/CoreDelegates.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "Subsystems/EditorAssetSubsystem.h"
#include "Subsystems/Subsystem.h"
#include "UObject/MetaData.h"
#include "UObject/Package.h"

HOST_IMPLEMENT_CLASS(UEngine, true)
HOST_IMPLEMENT_CLASS(UEditorEngine, false)
HOST_IMPLEMENT_CLASS(USubsystem, true)
HOST_IMPLEMENT_CLASS(UDynamicSubsystem, true)
HOST_IMPLEMENT_CLASS(UEditorSubsystem, true)
HOST_IMPLEMENT_CLASS(UEditorAssetSubsystem, false)

HOST_IMPLEMENT_CLASS(UAssetEditorSubsystem, false)

UEditorEngine* GEditor = nullptr;

FSimpleMulticastDelegate FEditorDelegates::OnShutdownPostPackagesSaved;

void UEngine::PreExit()
{
	FCoreDelegates::OnEnginePreExit.Broadcast();
}

void UEditorEngine::PreExit()
{
	// As UEditorEngine::PreExit: the subsystem collection is deinitialized before the engine's own pre-exit.
	for (UEditorSubsystem* Subsystem : HostEditorSubsystems)
	{
		Subsystem->MarkAsGarbage();
	}
	HostEditorSubsystems.Empty();
	// The base class broadcasts OnEnginePreExit, so its listeners run when the subsystems are
	// already marked as garbage and the list is empty.
	Super::PreExit();
}

int32 UAssetEditorSubsystem::CloseAllEditorsForAsset(UObject*)
{
	return 0;
}

void UEditorAssetSubsystem::SetMetadataTag(UObject* Object, FName Tag, const FString& Value)
{
	if (!Object)
	{
		return;
	}
	Object->Modify();
	if (UPackage* Package = Object->GetOutermost())
	{
		Package->GetMetaData()->SetValue(Object, Tag, *Value);
	}
}

bool UEditorAssetSubsystem::SaveLoadedAssets(const TArray<UObject*>& AssetsToSave, bool bOnlyIfIsDirty)
{
	TArray<UPackage*> PackagesToSave;
	for (UObject* Asset : AssetsToSave)
	{
		// Only registered assets are saved; anything else is skipped, as the engine warns and goes on.
		if (!IsValid(Asset) || !Asset->IsAsset())
		{
			continue;
		}
		UPackage* Package = Asset->GetOutermost();
		if (Package && (!bOnlyIfIsDirty || Package->IsDirty()))
		{
			// Two assets in one package give one entry, so it is saved once.
			PackagesToSave.AddUnique(Package);
		}
	}

	if (bHostSavesFail)
	{
		// A forced failure writes nothing, yet an empty list still counts as success.
		return PackagesToSave.Num() == 0;
	}

	bool bAllSaved = true;
	for (UPackage* Package : PackagesToSave)
	{
		// The save stands left of && so that it runs even after a failure: results true, false,
		// true mean three saves and a return of false.
		bAllSaved = UE::Host::SavePackageToDisk(Package) && bAllSaved;
	}
	return bAllSaved;
}
