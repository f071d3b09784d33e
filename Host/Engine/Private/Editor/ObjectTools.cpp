#include "ObjectTools.h"

#include "HAL/FileManager.h"
#include "HostEngine.h"
#include "Misc/PackageName.h"
#include "UObject/MetaData.h"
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

int32 ObjectTools::DeleteObjectsUnchecked(const TArray<UObject*>& ObjectsToDelete)
{
	++DeleteObjectsCallCount;
	int32 NumDeleted = 0;
	TArray<UPackage*> TouchedPackages;
	for (UObject* Object : ObjectsToDelete)
	{
		if (!ensure(Object))
		{
			continue;
		}
		Object->ClearFlags(RF_Public | RF_Standalone);
		Object->MarkAsGarbage();
		++NumDeleted;
		if (UPackage* Package = Object->GetOutermost())
		{
			TouchedPackages.AddUnique(Package);
		}
	}

	for (UPackage* Package : TouchedPackages)
	{
		if (Package == GetTransientPackage())
		{
			continue;
		}
		// Deleting an asset is an edit of its package.
		Package->SetDirtyFlag(true);

		bool bHasLiveObjects = false;
		for (UObject* Inner : Package->HostGetInnerObjects())
		{
			// The package's metadata is no object of its own; it goes with the package.
			bHasLiveObjects = bHasLiveObjects || (!Inner->IsGarbage() && !Inner->IsA<UMetaData>());
		}
		if (!bHasLiveObjects)
		{
			FString Filename;
			if (FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension()))
			{
				IFileManager::Get().Delete(*Filename, false, true, true);
			}
			Package->MarkAsGarbage();
		}
	}
	return NumDeleted;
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
