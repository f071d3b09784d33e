/*
 * Follows the plug-in's module through its life: start-up, toolbar button, library window,
 * pre-exit, shut-down and unloading. Most tests plant leftovers of an earlier preview, trigger one
 * of these events and check what was purged. Whether the asset registry is loaded decides how far
 * a purge at exit goes: folders on disk are removed either way, but packages in memory are left
 * alone without it. The later tests take the module and its window apart in different orders to
 * show that neither depends on the other still being there.
 */
#include "EditorTestFixture.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/CoreDelegates.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include "Widgets/SWindow.h"

namespace
{
	// Counts by title among Slate's top-level windows, so it needs a running Slate application.
	int32 CountLibraryWindows()
	{
		int32 Count = 0;
		for (const TSharedRef<SWindow>& Window : FSlateApplication::Get().GetTopLevelWindows())
		{
			Count += Window->GetTitle().ToString() == TEXT("Velquorin Library") ? 1 : 0;
		}
		return Count;
	}

	bool IsRegistryLoaded()
	{
		return FModuleManager::Get().IsModuleLoaded(TEXT("AssetRegistry"));
	}
}

class VelquorinEditorModule : public FEditorTest
{
protected:
	/** A leftover of an earlier run in the first preview path, in memory, and a file in the Intermediate preview folder. */
	void MakeLeftovers()
	{
		// Made in memory only, so its removal can be told apart from the deletion of a folder.
		MakeAsset(TEXT("/Game/__VelquorinPreview/Preview_Old/Chair"));
		WriteFile(ProjectPath("Intermediate/VelquorinPreview/old.bin"));
	}

	bool LeftoversRemain() const
	{
		// True while either trace is left; a purge passes only when both are gone.
		return IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_Old/Chair"))
			|| std::filesystem::exists(ProjectPath("Intermediate/VelquorinPreview"));
	}

	void UnloadPlugin()
	{
		FModuleManager::Get().UnloadModule(TEXT("VelquorinEditor"));
	}
};

TEST_F(VelquorinEditorModule, StartupPurgesWhetherOrNotTheLevelEditorIsLoaded)
{
	for (const bool bLevelEditorLoaded : { true, false })
	{
		SCOPED_TRACE(bLevelEditorLoaded ? "LevelEditor loaded" : "LevelEditor not loaded");
		StartEditor(bLevelEditorLoaded);
		MakeLeftovers();
		// Checked before the plug-in loads, so that the registry found afterwards was loaded by
		// its start-up.
		ASSERT_FALSE(IsRegistryLoaded());

		ASSERT_NE(Editor->LoadPlugin(), nullptr);
		Editor->PumpFrame();

		EXPECT_FALSE(LeftoversRemain());
		EXPECT_TRUE(IsRegistryLoaded()) << "the start-up purge loads the asset registry";
		EXPECT_EQ(FCoreDelegates::OnPreExit.HostNumBindings(), 1);
		// Two entries are "Play" and the plug-in's button; without the level editor the toolbar is
		// empty.
		EXPECT_EQ(Editor->BuildToolbar().Num(), bLevelEditorLoaded ? 2 : 0);
		// Ends this session before the next pass. StartEditor alone would build the new editor
		// before destroying the old one.
		Editor.reset();
	}
}

TEST_F(VelquorinEditorModule, ButtonFollowsPlayWithItsLabelTooltipAndIcon)
{
	StartEditorWithPlugin();

	const TArray<FToolBarBuilder::FHostEntry> Entries = Editor->BuildToolbar();
	ASSERT_EQ(Entries.Num(), 2);
	EXPECT_EQ(Entries[0].Label.ToString(), TEXT("Play"));

	const FToolBarBuilder::FHostEntry& Button = Entries[1];
	EXPECT_TRUE(Button.Label.ToString().Equals(TEXT("Asset Library"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Button.ToolTip.ToString().Equals(TEXT("Browse and import models from your local library"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Button.Icon.GetStyleSetName(), FAppStyle::GetAppStyleSetName());
	// Only the main icon is named; the small and overlay icons must stay unset.
	EXPECT_EQ(Button.Icon.GetStyleName(), FName(TEXT("ContentBrowser.TabIcon")));
	EXPECT_TRUE(Button.Icon.GetSmallStyleName().IsNone());
	EXPECT_TRUE(Button.Icon.GetOverlayIconStyleName().IsNone());
	EXPECT_EQ(Button.Type, EUserInterfaceActionType::Button);
	EXPECT_TRUE(Button.ExtensionHook.IsNone());
	EXPECT_TRUE(Button.TutorialHighlightName.IsNone());
	EXPECT_EQ(Button.Action.RepeatMode, EUIActionRepeatMode::RepeatDisabled);
	// With no check bound, the button can be pressed at any time.
	EXPECT_FALSE(Button.Action.CanExecuteAction.IsBound());
	EXPECT_FALSE(Button.Action.IsCheckedDelegate.IsBound());
}

TEST_F(VelquorinEditorModule, SecondPressBringsTheOpenWindowToFront)
{
	StartEditorWithPlugin();
	TSharedPtr<SWindow> Window = OpenLibraryWindow();
	ASSERT_TRUE(Window.IsValid());
	EXPECT_TRUE(Window->IsVisible());
	// Opening does not count as bringing to front, so the 1 after the second press comes from that
	// press alone.
	EXPECT_EQ(Window->HostGetBringToFrontCount(), 0);

	ASSERT_TRUE(Editor->PressToolbarButton(TEXT("Asset Library")));

	EXPECT_EQ(CountLibraryWindows(), 1);
	EXPECT_EQ(Velquorin::TestKit::FindWindow(TEXT("Velquorin Library")), Window);
	EXPECT_EQ(Window->HostGetBringToFrontCount(), 1);
}

TEST_F(VelquorinEditorModule, ClosingThenPressingOpensAFreshWindow)
{
	StartEditorWithPlugin();
	TSharedPtr<SWindow> First = OpenLibraryWindow();
	ASSERT_TRUE(First.IsValid());
	// Watches the window without keeping it alive. The strong reference is dropped below, so that
	// only a forgotten owner elsewhere could keep this one valid.
	TWeakPtr<SWindow> FirstWeak = First;
	MakeLeftovers();

	Velquorin::TestKit::ClickButton(First.ToSharedRef(), TEXT("X"));
	First.Reset();
	Editor->PumpFrame();

	EXPECT_EQ(CountLibraryWindows(), 0);
	EXPECT_FALSE(FirstWeak.IsValid()) << "neither the module nor Slate keeps a closed window";
	EXPECT_FALSE(LeftoversRemain()) << "closing purges";

	TSharedPtr<SWindow> Second = OpenLibraryWindow();
	ASSERT_TRUE(Second.IsValid());
	EXPECT_EQ(CountLibraryWindows(), 1);
	// A zero count shows that this window was newly opened and not an old one raised again.
	EXPECT_EQ(Second->HostGetBringToFrontCount(), 0);
}

TEST_F(VelquorinEditorModule, PreExitAndShutdownWithAWindowPurgeWithoutLoadingTheRegistry)
{
	StartEditorWithPlugin();
	TSharedPtr<SWindow> Window = OpenLibraryWindow();
	ASSERT_TRUE(Window.IsValid());

	// As at engine exit: the registry was unloaded at shut-down and must not come back.
	FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"), true);
	// Planted after the registry is gone, so the pre-exit purge is what meets them.
	MakeLeftovers();

	FCoreDelegates::OnPreExit.Broadcast();

	EXPECT_FALSE(IsRegistryLoaded());
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Intermediate/VelquorinPreview")));
	EXPECT_TRUE(IsPackageInMemory(TEXT("/Game/__VelquorinPreview/Preview_Old/Chair"))) << "without the registry no asset is touched";
	EXPECT_EQ(CountLibraryWindows(), 1) << "pre-exit leaves the window open";

	// Pre-exit has already purged, so a new file gives the shut-down purge something of its own to
	// remove.
	WriteFile(ProjectPath("Content/__VelquorinPreview/again.bin"));
	UnloadPlugin();

	EXPECT_FALSE(IsRegistryLoaded());
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/__VelquorinPreview")));
	EXPECT_EQ(FCoreDelegates::OnPreExit.HostNumBindings(), 0);
	EXPECT_EQ(Editor->BuildToolbar().Num(), 1) << "the extender is gone";
	EXPECT_EQ(CountLibraryWindows(), 1) << "shut-down does not close the window";
	EXPECT_FALSE(Window->HostIsDestroyRequested());
}

TEST_F(VelquorinEditorModule, PreExitAndShutdownWithoutAWindowOnlyPurge)
{
	StartEditorWithPlugin();
	// The second argument marks the unload as part of engine shut-down.
	FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"), true);

	MakeLeftovers();
	FCoreDelegates::OnPreExit.Broadcast();
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Intermediate/VelquorinPreview")));

	// This is the preview folder without the leading underscores; the test above covers the one
	// with them.
	WriteFile(ProjectPath("Content/VelquorinPreview/again.bin"));
	UnloadPlugin();
	EXPECT_FALSE(std::filesystem::exists(ProjectPath("Content/VelquorinPreview")));
	EXPECT_FALSE(IsRegistryLoaded());
	EXPECT_EQ(CountLibraryWindows(), 0);
}

TEST_F(VelquorinEditorModule, EditorExitWithTheWindowOpenClosesItAndPurges)
{
	StartEditorWithPlugin();
	// The returned pointer is not kept, so the test holds no reference to the window during the
	// exit.
	ASSERT_TRUE(OpenLibraryWindow().IsValid());
	MakeLeftovers();

	Editor->Exit();

	// Slate itself is gone by now, so the windows can no longer be counted.
	EXPECT_FALSE(FSlateApplication::IsInitialized());
	EXPECT_FALSE(LeftoversRemain());
	EXPECT_EQ(FCoreDelegates::OnPreExit.HostNumBindings(), 0);
}

TEST_F(VelquorinEditorModule, WindowClosedAfterShutdownOnlyPurges)
{
	StartEditorWithPlugin();
	TSharedPtr<SWindow> Window = OpenLibraryWindow();
	ASSERT_TRUE(Window.IsValid());
	// Unloaded without the shut-down flag, so that closing the window has to load it again.
	FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));

	// Shut down the plug-in's module but keep its object, as the module manager does before deleting it.
	IModuleInterface* Module = FModuleManager::Get().GetModule(TEXT("VelquorinEditor"));
	ASSERT_NE(Module, nullptr);
	Module->ShutdownModule();
	// Planted after ShutdownModule, whose own purge would otherwise have removed them before the
	// window closes.
	MakeLeftovers();

	Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("X"));
	Editor->PumpFrame();

	EXPECT_EQ(CountLibraryWindows(), 0);
	EXPECT_TRUE(IsRegistryLoaded()) << "closing loads the registry when needed";
	EXPECT_FALSE(LeftoversRemain());

	// The toolbar still works, but the plug-in's entry left it at shut-down.
	EXPECT_TRUE(Editor->PressToolbarButton(TEXT("Play")));
	EXPECT_FALSE(Editor->PressToolbarButton(TEXT("Asset Library")));
}

TEST_F(VelquorinEditorModule, WindowAndToolbarOutlivingTheModuleDoNotReachIt)
{
	StartEditorWithPlugin();
	// This copy of the entries keeps the button's action after the plug-in has withdrawn it from
	// the toolbar.
	const TArray<FToolBarBuilder::FHostEntry> BuiltToolbar = Editor->BuildToolbar();
	ASSERT_EQ(BuiltToolbar.Num(), 2);
	TSharedPtr<SWindow> Window = OpenLibraryWindow();
	ASSERT_TRUE(Window.IsValid());

	UnloadPlugin();
	// Unlike in the test above, the module object is no longer registered either.
	ASSERT_EQ(FModuleManager::Get().GetModule(TEXT("VelquorinEditor")), nullptr);

	// A toolbar built while the module lived, and the window it opened, are used after it is gone.
	EXPECT_FALSE(BuiltToolbar[1].Action.Execute());
	// The stale button opened no second window, and unloading left the first one open.
	EXPECT_EQ(CountLibraryWindows(), 1);

	// Closing must work with no module left to be told about it; no purge is expected here.
	Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("X"));
	Window.Reset();
	Editor->PumpFrame();
	EXPECT_EQ(CountLibraryWindows(), 0);
}
