/*
 * Plants preview assets and folders in a test project, runs the purge, the object delete or the
 * window's reset, and checks what is gone from memory and from disk. Assets are looked up through
 * the asset registry, whereas the folders are removed without it, so the two can part ways when
 * the registry module is not loaded. Two cases unload that module to show this, and a flag passed
 * to the purge decides whether it may be loaded again.
 */
#include "EditorTestFixture.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "HostEngine.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "SVelquorinWindow.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VelquorinPreviewAssets.h"

class PreviewPurge : public FEditorTest
{
protected:
	void SetUp() override
	{
		FEditorTest::SetUp();
		StartEditorWithPlugin();
	}

	// GetModuleChecked asserts when the module is not loaded, so a case that unloads the registry
	// must not call this until a purge has loaded it again.
	static FAssetRegistryModule& Registry()
	{
		return FModuleManager::GetModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry"));
	}

	TSharedRef<SVelquorinWindow> OpenWindow()
	{
		return StaticCastSharedRef<SVelquorinWindow>(OpenLibraryWindow().ToSharedRef());
	}
};

TEST_F(PreviewPurge, RemovesEverythingUnderTheThreeLocationsAndNothingElse)
{
	// In memory, under each package path and in sub-paths; one only on disk.
	MakeAsset(TEXT("/Game/__VelquorinPreview/Preview_1/Chair"));
	MakeAsset(TEXT("/Game/VelquorinPreview/Deep/Er/Lamp"));
	MakeAsset(TEXT("/VelquorinPreview/Table"));
	MakeAssetOnDisk(TEXT("/Game/VelquorinPreview/OnDisk/Sofa"));
	// Proves the file was there before the purge, so its absence afterwards means something.
	ASSERT_TRUE(std::filesystem::exists(ProjectPath("Content/VelquorinPreview/OnDisk/Sofa.uasset")));

	// Folders with subtrees.
	WriteFile(ProjectPath("Content/__VelquorinPreview/a/b/c.bin"));
	WriteFile(ProjectPath("Intermediate/VelquorinPreview/x/y.tmp"));

	// What must survive: a neighbour asset, files beside the folders, a folder that only starts alike.
	MakeAsset(TEXT("/Game/Props/Chair"));
	// The name begins with VelquorinPreview, so a purge that compared bare prefixes without the
	// path separator would take this one too.
	MakeAssetOnDisk(TEXT("/Game/VelquorinPreviewKeep/Stool"));
	WriteFile(ProjectPath("Content/keep.txt"));
	WriteFile(ProjectPath("Intermediate/VelquorinPreview.log"));

	Velquorin::PurgePreviewAssets(true);
	Editor->PumpFrame();

	EXPECT_FALSE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_1/Chair")));
	EXPECT_FALSE(IsPackageInMemory(TEXT("/Game/VelquorinPreview/Deep/Er/Lamp")));
	EXPECT_FALSE(IsPackageInMemory(TEXT("/VelquorinPreview/Table")));
	EXPECT_FALSE(IsPackageInMemory(TEXT("/Game/VelquorinPreview/OnDisk/Sofa")));
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/VelquorinPreview")));
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/__VelquorinPreview")));
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Intermediate/VelquorinPreview")));

	EXPECT_TRUE(IsPackageInMemory(TEXT("/Game/Props/Chair")));
	EXPECT_TRUE(std::filesystem::exists(ProjectPath("Content/VelquorinPreviewKeep/Stool.uasset")));
	EXPECT_TRUE(std::filesystem::exists(ProjectPath("Content/keep.txt")));
	EXPECT_TRUE(std::filesystem::exists(ProjectPath("Intermediate/VelquorinPreview.log")));

	const TArray<FString> Removed = Registry().HostGetRemovedPaths();
	ASSERT_GE(Removed.Num(), 3);
	// The list may already hold entries from earlier purges, so the last three are read: with six
	// entries, Last is 3 and the check covers 3, 4 and 5. Their order is part of the check.
	const int32 Last = Removed.Num() - 3;
	EXPECT_EQ(Removed[Last], TEXT("/Game/__VelquorinPreview"));
	EXPECT_EQ(Removed[Last + 1], TEXT("/Game/VelquorinPreview"));
	EXPECT_EQ(Removed[Last + 2], TEXT("/VelquorinPreview"));

	for (const FAssetRegistryModule::FHostQuery& Query : Registry().HostGetQueries())
	{
		EXPECT_TRUE(Query.bRecursive);
		// With either flag the other way, a query would miss assets in sub-paths or assets that
		// exist in memory and were not saved.
		EXPECT_FALSE(Query.bIncludeOnlyOnDiskAssets);
	}
}

TEST_F(PreviewPurge, WithoutTheRegistryOnlyTheFoldersGo)
{
	FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
	MakeAsset(TEXT("/Game/__VelquorinPreview/Preview_1/Chair"));
	WriteFile(ProjectPath("Content/__VelquorinPreview/a.bin"));
	WriteFile(ProjectPath("Content/VelquorinPreview/b.bin"));
	WriteFile(ProjectPath("Intermediate/VelquorinPreview/c.bin"));

	// False keeps the registry from being loaded. The asset in memory then stays, because finding
	// it takes the registry, while the three folders still go.
	Velquorin::PurgePreviewAssets(false);
	Editor->PumpFrame();

	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("AssetRegistry")));
	EXPECT_TRUE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_1/Chair")));
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/__VelquorinPreview")));
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/VelquorinPreview")));
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Intermediate/VelquorinPreview")));

	// Asked to, it loads the registry and takes the assets too.
	Velquorin::PurgePreviewAssets(true);
	Editor->PumpFrame();
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("AssetRegistry")));
	EXPECT_FALSE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_1/Chair")));
}

TEST_F(PreviewPurge, MissingFoldersAndEmptyPathsAreNoError)
{
	Velquorin::PurgePreviewAssets(true);
	Editor->PumpFrame();
	// Each purge reports three paths, so the total stays a multiple of three however many purges
	// ran before: 3 and 6 both pass.
	EXPECT_EQ(Registry().HostGetRemovedPaths().Num() % 3, 0);
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/VelquorinPreview")));
}

TEST_F(PreviewPurge, DeletingPreviewObjectsSkipsNullAndGarbageAndLeavesNoDirtyPackage)
{
	TSharedRef<SVelquorinWindow> Window = OpenWindow();

	struct FCase
	{
		const char* Name;
		bool bWithLiveObjects;
	};
	for (const FCase& Case : { FCase{ "empty or dead entries only", false }, FCase{ "two objects of one package", true } })
	{
		SCOPED_TRACE(Case.Name);
		UObject* Garbage = MakeAsset(TEXT("/Game/__VelquorinPreview/Dead/Old"));
		Garbage->MarkAsGarbage();
		TArray<UObject*> Objects = { nullptr, Garbage };

		UPackage* Shared = CreatePackage(TEXT("/Game/__VelquorinPreview/Preview_2/Mesh"));
		UObject* Mesh = NewObject<UTestAsset>(Shared, TEXT("Mesh"), RF_Public | RF_Standalone);
		UObject* Material = NewObject<UTestAsset>(Shared, TEXT("Material"), RF_Public | RF_Standalone);
		// The package starts dirty so that the first round can tell whether an unlisted package
		// was touched.
		Shared->SetDirtyFlag(true);
		if (Case.bWithLiveObjects)
		{
			Objects.Add(Mesh);
			Objects.Add(Material);
		}

		const int32 CallsBefore = UE::Host::GetDeleteObjectsCallCount();
		Window->DeletePreviewObjects(Objects);

		EXPECT_EQ(Objects.Num(), Case.bWithLiveObjects ? 4 : 2) << "the list is not changed";
		// One call for two live objects means they are deleted as a batch; a list with nothing
		// live in it must not reach the engine's delete.
		EXPECT_EQ(UE::Host::GetDeleteObjectsCallCount() - CallsBefore, Case.bWithLiveObjects ? 1 : 0);
		// Mesh and Material are freed in the live case, so that branch asks by package name and
		// leaves the pointers alone.
		if (Case.bWithLiveObjects)
		{
			// The engine's delete cleans, unloads and frees the package with both objects before it returns.
			EXPECT_FALSE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_2/Mesh")));
		}
		else
		{
			EXPECT_FALSE(Mesh->IsGarbage());
			EXPECT_FALSE(Material->IsGarbage());
			EXPECT_TRUE(Shared->IsDirty()) << "a package of no listed object is left alone";
			// Clears the package so the second round can create Preview_2/Mesh and its two objects
			// afresh under the same names.
			Velquorin::PurgePreviewAssets(true);
			Editor->PumpFrame();
		}
	}
}

TEST_F(PreviewPurge, ResetWithPurgeFollowsTheRegistryFlag)
{
	TSharedRef<SVelquorinWindow> Window = OpenWindow();
	// Unloading comes after the window is open, so the registry is known to be absent when the
	// resets begin.
	FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
	MakeAsset(TEXT("/Game/__VelquorinPreview/Preview_3/Chair"));
	WriteFile(ProjectPath("Content/__VelquorinPreview/a.bin"));

	// The first argument asks for the purge and the second allows it to load the registry; without
	// the first, the second leaves the files alone.
	Window->ResetPreview(false, true);
	EXPECT_TRUE(std::filesystem::exists(ProjectPath("Content/__VelquorinPreview/a.bin"))) << "no purge was asked for";

	Window->ResetPreview(true, false);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("AssetRegistry")));
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/__VelquorinPreview")));
	EXPECT_TRUE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_3/Chair")));

	Window->ResetPreview(true, true);
	Editor->PumpFrame();
	EXPECT_FALSE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_3/Chair")));
}
