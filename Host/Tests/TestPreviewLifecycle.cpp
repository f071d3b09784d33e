#include "ImportPanelTest.h"

#include <filesystem>

#include "SVelquorinWindow.h"
#include "VelquorinPreviewAssets.h"

#include "Animation/AnimationAsset.h"
#include "Editor.h"
#include "Framework/Application/SlateApplication.h"
#include "HostEngine.h"
#include "Misc/CoreDelegates.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/Package.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/SWindow.h"

using namespace Velquorin::TestKit;

/**
 * A preview's life as the editor ends it: the engine's delete frees the objects and their packages before it
 * returns, windows are destroyed inside the click that closes them, and at exit the editor's subsystems go
 * before Slate closes the windows.
 */
class PreviewLifecycle : public FImportPanelTest
{
protected:
	using FAnimationCombo = SComboBox<UAnimationAsset*>;

	/** An animated skeletal mesh, so that the animation choice holds options and a selection. */
	void MakeAnimatedModel(const std::string& Name)
	{
		MakeModel(Name, [](UE::Host::FImportBuilder& Builder)
		{
			Builder.AddSkeletalMesh(30, 20, 2);
			Builder.AddMaterial();
			Builder.AddAnimation();
			Builder.AddAnimation();
		});
	}

	/** Selects the model and switches the preview on; the import runs on the next frame. */
	void ShowPreview(const FString& Name)
	{
		ClickRow(Name);
		if (FindButton(Window.ToSharedRef(), TEXT("Preview Asset")).IsValid())
		{
			ClickButton(Window.ToSharedRef(), TEXT("Preview Asset"));
		}
		Editor->PumpFrame();
		ASSERT_TRUE(FindButton(Window.ToSharedRef(), TEXT("Hide Preview")).IsValid());
		ASSERT_GT(CountPreviewLeftovers().NumObjects, 0) << "the preview is loaded";
	}

	TSharedPtr<FAnimationCombo> AnimationCombo() const
	{
		return FindWidgetOfType<FAnimationCombo>(Window.ToSharedRef(), TEXT("SComboBox<UAnimationAsset"), false);
	}

	/** A preview asset an earlier run saved, in a package that is not transient: a real asset on disk. */
	void MakeSavedPreviewAsset()
	{
		MakeAssetOnDisk(TEXT("/Game/__VelquorinPreview/Preview_Old/Chair"));
		ASSERT_TRUE(std::filesystem::exists(ProjectPath("Content/__VelquorinPreview/Preview_Old/Chair.uasset")));
	}

	static void ExpectNothingLeftBehind()
	{
		const FPreviewLeftovers Leftovers = CountPreviewLeftovers();
		EXPECT_EQ(Leftovers.NumObjects, 0);
		EXPECT_EQ(Leftovers.NumFiles, 0);
	}
};

TEST_F(PreviewLifecycle, EveryResetAfterAPreviewFreesItAndLetsGoOfIt)
{
	TArray<FString> ImportedPaths;
	struct FCase
	{
		const char* Name;
		TFunction<void()> Reset;
		bool bWindowStays;
	};
	const FCase Cases[] = {
		{ "a new selection", [this]() { ClickRow(TEXT("Stool.fbx")); }, true },
		{ "the preview switched off", [this]() { ClickButton(Window.ToSharedRef(), TEXT("Hide Preview")); }, true },
		{ "an import", [this, &ImportedPaths]()
			{
				EXPECT_TRUE(ImportSelected().StartsWith(TEXT("Imported ")));
				ImportedPaths = UE::Host::GetImportTasks().Last().ImportedObjectPaths;
			}, true },
		{ "the window's close", [this]() { ClickButton(Window.ToSharedRef(), TEXT("X")); }, false },
	};

	MakeAnimatedModel("Chair.fbx");
	MakeModel("Stool.fbx", [](UE::Host::FImportBuilder&) {});
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		if (!Window.IsValid())
		{
			Window = OpenLibraryWindow();
		}
		ChooseLibrary();
		ShowPreview(TEXT("Chair.fbx"));
		ASSERT_EQ(AnimationCombo()->HostGetOptionsSource()->Num(), 2);
		ASSERT_NE(AnimationCombo()->GetSelectedItem(), nullptr);
		const TSharedPtr<FAnimationCombo> Combo = AnimationCombo();

		// The sanitizer build reports any use of the freed preview from here on.
		Case.Reset();

		EXPECT_EQ(CountPreviewLeftovers().NumObjects, 0) << "the delete freed the preview before the reset returned";
		EXPECT_TRUE(Combo->HostGetOptionsSource()->IsEmpty());
		EXPECT_EQ(Combo->GetSelectedItem(), nullptr) << "the animation choice holds no deleted animation";
		EXPECT_TRUE(Combo->HostOpenMenu().IsEmpty());
		Editor->PumpFrame();
		EXPECT_EQ(FindWindow(TEXT("Velquorin Library")).IsValid(), Case.bWindowStays);
		if (!Case.bWindowStays)
		{
			Window.Reset();
		}
	}

	// What the import made is the user's and stays.
	ASSERT_FALSE(ImportedPaths.IsEmpty());
	for (const FString& Path : ImportedPaths)
	{
		FString PackageName;
		Path.Split(TEXT("."), &PackageName, nullptr);
		EXPECT_TRUE(IsPackageInMemory(PackageName)) << TCHAR_TO_UTF8(*PackageName);
	}
}

TEST_F(PreviewLifecycle, EditorExitLeavesNothingBehindAndTheUsersAssets)
{
	struct FCase
	{
		const char* Name;
		bool bPreviewLoaded;
		bool bSavedLeftover;
		bool bLoadedLeftover;
		bool bCloseWindowFirst;
	};
	const FCase Cases[] = {
		{ "a preview loaded", true, false, false, false },
		{ "a preview asset left on disk", false, true, false, false },
		{ "a preview asset loaded, not transient", false, false, true, false },
		{ "all of them", true, true, true, false },
		{ "the window closed first", true, true, true, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		if (!Editor)
		{
			StartEditorWithPlugin();
			Window = OpenLibraryWindow();
		}
		MakeAnimatedModel("Chair.fbx");
		MakeAssetOnDisk(TEXT("/Game/Props/Table"));
		MakeAsset(TEXT("/Game/Props/Lamp"));
		ChooseLibrary();
		if (Case.bPreviewLoaded)
		{
			ShowPreview(TEXT("Chair.fbx"));
		}
		if (Case.bSavedLeftover)
		{
			MakeSavedPreviewAsset();
		}
		if (Case.bLoadedLeftover)
		{
			MakeAsset(TEXT("/Game/VelquorinPreview/Loaded/Sofa"));
		}
		if (Case.bCloseWindowFirst)
		{
			ClickButton(Window.ToSharedRef(), TEXT("X"));
			Editor->PumpFrame();
		}
		Window.Reset();

		// Any later purge that reached a deletion of an asset here would fail loudly, as the editor would crash.
		Editor->Exit();

		ExpectNothingLeftBehind();
		EXPECT_TRUE(IsPackageInMemory(TEXT("/Game/Props/Lamp")));
		EXPECT_TRUE(std::filesystem::exists(ProjectPath("Content/Props/Table.uasset")));
		EXPECT_EQ(FEditorDelegates::OnShutdownPostPackagesSaved.HostNumBindings(), 0) << "removed with the other subscriptions";
		EXPECT_EQ(FCoreDelegates::OnPreExit.HostNumBindings(), 0);
		Editor.reset();
	}
}

TEST_F(PreviewLifecycle, ExitWithoutTheMainFrameNeverDeletesAnAssetOnceTheEditorIsGone)
{
	// A forced close (the "QUIT_EDITOR" command alone) skips the main frame's shut-down: every purge comes after
	// the editor's subsystems are gone, and must not reach the missing asset editor subsystem.
	MakeAnimatedModel("Chair.fbx");
	ChooseLibrary();
	ShowPreview(TEXT("Chair.fbx"));
	MakeSavedPreviewAsset();
	MakeAsset(TEXT("/Game/VelquorinPreview/Loaded/Sofa"));
	Window.Reset();

	Editor->Exit(false);

	const FPreviewLeftovers Leftovers = CountPreviewLeftovers();
	EXPECT_EQ(Leftovers.NumFiles, 0) << "the folders go all the same";
	EXPECT_TRUE(IsPackageInMemory(TEXT("/Game/VelquorinPreview/Loaded/Sofa"))) << "left for the process to drop";
	EXPECT_FALSE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_Old/Chair"))) << "nothing was loaded to be deleted";
	EXPECT_EQ(Leftovers.NumObjects, 2) << "only that asset and its package; the preview's own objects are no assets and went";
}

TEST_F(PreviewLifecycle, ClosingPurgesWithinTheClickAndTheWindowIsGoneWhenItReturns)
{
	MakeAnimatedModel("Chair.fbx");
	ChooseLibrary();
	ShowPreview(TEXT("Chair.fbx"));
	MakeSavedPreviewAsset();
	const TWeakPtr<SWindow> WeakWindow = Window;
	const TSharedPtr<SButton> Close = FindButton(Window.ToSharedRef(), TEXT("X"));
	Window.Reset();

	Click(Close);

	EXPECT_FALSE(WeakWindow.IsValid()) << "destroyed, closed handler run and freed before the click returned";
	EXPECT_TRUE(Close->HostGetLastClickReply().IsEventHandled());
	ExpectNothingLeftBehind();
	EXPECT_FALSE(FindWindow(TEXT("Velquorin Library")).IsValid());

	// A new window opens as usual, and the editor exits without it.
	Window = OpenLibraryWindow();
	ASSERT_TRUE(Window.IsValid());
	Window.Reset();
	Editor->Exit();
	ExpectNothingLeftBehind();
}

TEST_F(PreviewLifecycle, OnceTheSubsystemsAreGoneOnlyObjectsOfTransientPackagesAreDeleted)
{
	UObject* const Asset = MakeAsset(TEXT("/Game/__VelquorinPreview/Kept/Chair"));
	UObject* const Transient = MakeAsset(TEXT("/Game/__VelquorinPreview/Preview_1/Mesh"));
	Transient->GetOutermost()->SetFlags(RF_Transient);
	WriteFile(ProjectPath("Content/VelquorinPreview/old.bin"));

	// As at exit, after UEditorEngine::PreExit: deleting an asset now would crash the editor.
	GEditor->PreExit();
	ASSERT_EQ(GEditor->GetEditorSubsystem<UAssetEditorSubsystem>(), nullptr);

	StaticCastSharedRef<SVelquorinWindow>(Window.ToSharedRef())->DeletePreviewObjects({ Asset, Transient });
	EXPECT_FALSE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_1/Mesh")));
	EXPECT_TRUE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Kept/Chair")));

	Velquorin::PurgePreviewAssets(true);
	EXPECT_TRUE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Kept/Chair")));
	EXPECT_EQ(CountPreviewLeftovers().NumFiles, 0);
}
