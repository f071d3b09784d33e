#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "EditorSubsystem.h"
#include "UObject/NameTypes.h"

class UObject;

/** The editor's asset operations for tools and scripts: metadata tags and saving. */
class UEditorAssetSubsystem : public UEditorSubsystem
{
	HOST_DECLARE_CLASS(UEditorAssetSubsystem, UEditorSubsystem)

public:
	/** Marks the object modified and stores Value under Tag in its package's metadata; a null object is ignored. */
	void SetMetadataTag(UObject* Object, FName Tag, const FString& Value);

	/**
	 * Saves the packages of the given assets without asking; objects that are not assets are skipped,
	 * and with bOnlyIfIsDirty packages without changes too. False when a package could not be saved.
	 */
	bool SaveLoadedAssets(const TArray<UObject*>& AssetsToSave, bool bOnlyIfIsDirty = true);

	/** Stand-in only: makes every save fail and write nothing, as a locked file or a full disk does. */
	void HostSetSavesFail(bool bInSavesFail)
	{
		bHostSavesFail = bInSavesFail;
	}

private:
	bool bHostSavesFail = false;
};
