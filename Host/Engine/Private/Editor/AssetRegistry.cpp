/*
 * Answers which assets lie under a package path by joining the objects in memory with the text
 * package files in the content folder, and hands out that registry through its module. A query
 * walks memory first and notes the packages it met, then reads the files and leaves out those
 * packages, so an asset is not reported from both sources. The registry also records queries and
 * removed paths, which the module returns as copies. FAssetData::GetAsset turns a result into an
 * object by loading its package.
 */
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "HAL/FileManager.h"
#include "HostEngine.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <fstream>
#include <string>

#include "Containers/StringConv.h"

namespace
{
	bool IsUnderPath(const FString& PackagePath, const FString& Path, bool bRecursive)
	{
		if (PackagePath.Equals(Path, ESearchCase::IgnoreCase))
		{
			return true;
		}
		// The added slash stops a mere common prefix from matching: "/Game/Anim" covers
		// "/Game/Anim/Run" but not "/Game/Animation".
		return bRecursive && PackagePath.StartsWith(Path + TEXT("/"), ESearchCase::IgnoreCase);
	}

	/** The registry over the objects in memory and the package files under the project's Content folder. */
	class FHostAssetRegistry : public IAssetRegistry
	{
	public:
		// As UAssetRegistryImpl::GetAssetsByPath: the assets in memory (EnumerateMemoryAssetsHelper), then those on disk whose package was not among them (EnumerateDiskAssets).
		virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive, bool bIncludeOnlyOnDiskAssets) const override
		{
			// Recorded before the path is checked, so queries with an empty path are kept too.
			Queries.Add(FAssetRegistryModule::FHostQuery{ PackagePath, bRecursive, bIncludeOnlyOnDiskAssets });
			const FString Path = PackagePath.ToString();
			if (Path.IsEmpty())
			{
				return false;
			}

			TArray<FString> PackagesInMemory;
			for (UObject* Object : UE::Host::GetAllObjects())
			{
				if (!IsValid(Object) || !Object->IsAsset())
				{
					continue;
				}
				// IsAsset has already established that the direct outer is a package, so the
				// outermost object is expected to be one and is used without a null check.
				const FString PackageName = Object->GetOutermost()->GetName();
				const FString ObjectPackagePath = FPackageName::GetLongPackagePath(PackageName);
				if (!IsUnderPath(ObjectPackagePath, Path, bRecursive))
				{
					continue;
				}
				PackagesInMemory.AddUnique(PackageName);
				if (!bIncludeOnlyOnDiskAssets)
				{
					OutAssetData.Add(FAssetData(FName(*PackageName), FName(*ObjectPackagePath), Object->GetFName(), Object->GetClass()->GetFName()));
				}
			}

			FString Folder;
			if (!FPackageName::TryConvertLongPackageNameToFilename(Path, Folder))
			{
				// A path with no folder behind it still succeeds, with whatever was found in
				// memory.
				return true;
			}
			TArray<FString> Files;
			if (bRecursive)
			{
				IFileManager::Get().FindFilesRecursive(Files, *Folder, TEXT("*.uasset"), true, false);
			}
			else
			{
				IFileManager::Get().FindFiles(Files, *(Folder / TEXT("*.uasset")), true, false);
				for (FString& File : Files)
				{
					// FindFiles returns bare file names, unlike the recursive search, so the
					// folder is put back in front for the steps below.
					File = Folder / File;
				}
			}
			for (const FString& File : Files)
			{
				FString PackageName;
				if (!FPackageName::TryConvertFilenameToLongPackageName(File, PackageName))
				{
					continue;
				}
				// The package is skipped as a whole, since its objects in memory are newer than or
				// equal to its file. When only disk assets are wanted, memory added nothing and
				// the file must be read.
				if (!bIncludeOnlyOnDiskAssets && PackagesInMemory.Contains(PackageName))
				{
					continue;
				}
				std::ifstream Stream(TCHAR_TO_UTF8(*File));
				std::string Line;
				// Steps over the header line, which names no asset. A file that could not be
				// opened simply yields no lines.
				std::getline(Stream, Line);
				while (std::getline(Stream, Line))
				{
					// Only the package's objects count as its assets; its metadata lines name no class.
					FString ClassName;
					FString AssetName;
					if (FString(UTF8_TO_TCHAR(Line.c_str())).Split(TEXT("\t"), &ClassName, &AssetName) && UClass::HostFindClass(FName(*ClassName)))
					{
						OutAssetData.Add(FAssetData(FName(*PackageName), FName(*FPackageName::GetLongPackagePath(PackageName)), FName(*AssetName), FName(*ClassName)));
					}
				}
			}
			return true;
		}

		virtual bool AddPath(const FString&) override
		{
			return true;
		}

		virtual bool RemovePath(const FString& PathToRemove) override
		{
			RemovedPaths.Add(PathToRemove);
			TArray<FAssetData> Remaining;
			GetAssetsByPath(FName(*PathToRemove), Remaining, true, false);
			// GetAssetsByPath has just recorded this internal lookup; popping it leaves only the
			// queries made by callers. The result is true when no asset, in memory or on disk, was
			// found under the path.
			Queries.Pop();
			return Remaining.Num() == 0;
		}

		TArray<FString> RemovedPaths;
		// Mutable because GetAssetsByPath is const yet has to record its call.
		mutable TArray<FAssetRegistryModule::FHostQuery> Queries;
	};
}

FAssetRegistryModule::FAssetRegistryModule()
	: AssetRegistry(new FHostAssetRegistry())
{
}

FAssetRegistryModule::~FAssetRegistryModule()
{
	// The module owns the registry made in its constructor, so references from Get must not
	// outlive the module.
	delete AssetRegistry;
}

IAssetRegistry& FAssetRegistryModule::Get() const
{
	check(AssetRegistry);
	return *AssetRegistry;
}

IAssetRegistry& FAssetRegistryModule::GetRegistry()
{
	return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
}

TArray<FString> FAssetRegistryModule::HostGetRemovedPaths() const
{
	// The cast holds because the constructor stores an FHostAssetRegistry.
	return static_cast<FHostAssetRegistry*>(AssetRegistry)->RemovedPaths;
}

TArray<FAssetRegistryModule::FHostQuery> FAssetRegistryModule::HostGetQueries() const
{
	return static_cast<FHostAssetRegistry*>(AssetRegistry)->Queries;
}

IAssetRegistry* IAssetRegistry::Get()
{
	// Only looks up a module that is already loaded and may give null, whereas
	// FAssetRegistryModule::GetRegistry loads it on demand.
	FAssetRegistryModule* Module = FModuleManager::GetModulePtr<FAssetRegistryModule>(TEXT("AssetRegistry"));
	return Module ? Module->TryGet() : nullptr;
}

IAssetRegistry& IAssetRegistry::GetChecked()
{
	IAssetRegistry* Registry = Get();
	check(Registry);
	return *Registry;
}

UObject* FAssetData::GetAsset(TSet<FName>) const
{
	const FString Package = PackageName.ToString();
	// LoadPackage looks in memory first, so this also works for a package that was never saved.
	// The result is null if the package cannot be loaded or holds no object of that name.
	UPackage* Loaded = LoadPackage(nullptr, *Package, 0);
	if (!Loaded)
	{
		return nullptr;
	}
	return StaticFindObject(nullptr, Loaded, *AssetName.ToString());
}
