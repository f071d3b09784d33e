/*
 * Tests the import panel from choosing a destination folder and category to the files an import
 * leaves on disk. Most tests write a model whose import is scripted, choose the library, click the
 * model's row, press the import button and compare the text of the result window. They then look
 * at the recorded import tasks, the category tags, the dirty flags and the files below Content.
 * The scripts append the objects they make to Made, which the tests use to find them again. The
 * last test carries saved assets through closing the window, exiting the editor and starting it
 * again.
 */
#include "ImportPanelTest.h"

#include <filesystem>

#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "AssetImportTask.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Components/StaticMeshComponent.h"
#include "Containers/Ticker.h"
#include "EditorViewportClient.h"
#include "Editor.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Framework/Application/SlateApplication.h"
#include "HostEngine.h"
#include "Materials/Material.h"
#include "Misc/MessageDialog.h"
#include "PreviewScene.h"
#include "StaticMeshResources.h"
#include "SVelquorinPreviewViewport.h"
#include "Styling/AppStyle.h"
#include "Subsystems/EditorAssetSubsystem.h"
#include "UObject/MetaData.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Text/STextBlock.h"

using namespace Velquorin::TestKit;

class ModelImport : public FImportPanelTest
{
protected:
	/** The category tag an asset carries, or unset when it has none. */
	static TOptional<FString> CategoryTag(UObject* Asset)
	{
		// The tags are kept by the package and not by the asset, so the lookup starts at the
		// outermost object. HasValue is asked first because GetValue returns an empty string for a
		// missing tag, which would look like a tag that is empty.
		UMetaData* MetaData = Asset->GetOutermost()->GetMetaData();
		if (!MetaData->HasValue(Asset, FName(TEXT("VelquorinCategory"))))
		{
			return TOptional<FString>();
		}
		return MetaData->GetValue(Asset, FName(TEXT("VelquorinCategory")));
	}

	static bool IsSavedToDisk(UObject* Asset)
	{
		// This tells only that the package has a file, not that the file is up to date, so tests
		// of a successful save may check the dirty flag too.
		return std::filesystem::exists(PackageFile(Asset->GetOutermost()->GetName()));
	}

	/** A library with Chair.fbx whose import makes a mesh, a material and a second mesh; the user selects it. */
	void SelectChairOfThreeAssets()
	{
		// The script runs when the importer is asked for this file, not here, so Made stays empty
		// until then. It appends on each run, so a second import of the file would show up as
		// extra entries.
		MakeModel("Chair.fbx", [this](UE::Host::FImportBuilder& Builder)
		{
			// The first argument is the vertex count. The two meshes differ in it, 8 and 4, so
			// that a later test can tell them apart.
			Made.Add(Builder.AddStaticMesh(8, 12));
			Made.Add(Builder.AddMaterial());
			Made.Add(Builder.AddStaticMesh(4, 2));
		});
		ChooseLibrary();
		ClickRow(TEXT("Chair.fbx"));
	}

	/** Every Content file below the project, relative to Content. */
	std::vector<std::string> ContentFiles() const
	{
		std::vector<std::string> Files;
		const std::filesystem::path Content = ProjectPath("Content");
		// The directory iterator throws on a missing folder, and a project without Content simply
		// has no files.
		if (!std::filesystem::exists(Content))
		{
			return Files;
		}
		for (const std::filesystem::directory_entry& Entry : std::filesystem::recursive_directory_iterator(Content))
		{
			if (Entry.is_regular_file())
			{
				// The generic form has forward slashes on every platform, so it can be compared
				// with the literals in the tests.
				Files.push_back(std::filesystem::relative(Entry.path(), Content).generic_string());
			}
		}
		// A directory is walked in no fixed order; sorting lets whole lists be compared.
		std::sort(Files.begin(), Files.end());
		return Files;
	}

	/** Whether the preview viewport's scene holds a mesh. */
	bool IsMeshPreviewed() const
	{
		const TSharedPtr<SVelquorinPreviewViewport> Viewport = FindWidgetOfType<SVelquorinPreviewViewport>(Window.ToSharedRef(), TEXT("SVelquorinPreviewViewport"));
		for (UActorComponent* Component : Viewport->GetViewportClient()->GetPreviewScene()->HostGetComponents())
		{
			// UMeshComponent is the common base of static and skeletal mesh components, so either
			// kind counts, while the lights of the scene do not.
			if (Component && Component->IsA<UMeshComponent>())
			{
				return true;
			}
		}
		return false;
	}

	/** Live objects in the temporary preview packages. */
	static int32 LivePreviewObjects()
	{
		int32 Count = 0;
		for (UObject* Object : UE::Host::GetAllObjects())
		{
			UPackage* Package = Object->GetOutermost();
			// A package is its own outermost object, so it is left out and only its contents
			// count. Objects marked as garbage fail IsValid and count as gone even before they are
			// collected.
			Count += IsValid(Object) && Object != Package && Package && Package->GetName().StartsWith(TEXT("/Game/__VelquorinPreview/")) ? 1 : 0;
		}
		return Count;
	}

	/** The report of an import whose target folder already holds assets. */
	static FString AlreadyImportedText(const FString& Target)
	{
		return FString::Printf(TEXT("A model of this name is already imported into %s. Nothing was imported and nothing was replaced. ")
			TEXT("To import this file, delete or move the assets in that folder, or choose another destination."), *Target);
	}

	/** A real one-triangle OBJ file in the library, read by the importer like any model. */
	FString WriteTriangleObj(const std::string& RelativePath) const
	{
		// OBJ counts vertices from 1, so the face "1 2 3" uses the three lines above it.
		WriteFile(Library / RelativePath, "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
		return ToFString(Library / RelativePath);
	}

	/** What the import script made, in order. */
	TArray<UObject*> Made;
};

TEST_F(ModelImport, PanelStartsAtGameWithGeneralAndOffersTheSixCategories)
{
	// The outline is compared at its end, so the import strip has to be the last thing in the
	// window. The indentation shows the nesting.
	const FString PanelOutline = Outline(Window.ToSharedRef());
	// The bottom strip, framed, with the destination in a frame of its own.
	EXPECT_TRUE(PanelOutline.EndsWith(TEXT("\n    --\n      Import destination\n      --\n        /Game\n      [Choose folder]\n      General\n      [Import selected]\n"),
		ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*PanelOutline);
	EXPECT_EQ(DestinationShown(), TEXT("/Game"));
	EXPECT_EQ(CategoryShown(), TEXT("General")) << "the face shows the category although the combo has nothing selected";
	EXPECT_FALSE(CategoryCombo()->GetSelectedItem().IsValid());
	EXPECT_TRUE(FindButton(Window.ToSharedRef(), TEXT("Import selected")).IsValid());

	const TArray<TSharedRef<SWidget>> Items = CategoryCombo()->HostOpenMenu();
	TArray<FString> Categories;
	for (const TSharedRef<SWidget>& Item : Items)
	{
		Categories.Add(ReadText(Item));
		EXPECT_EQ(StaticCastSharedRef<STextBlock>(Item)->HostGetMargin(), FMargin(6.0f));
	}
	// The extra parentheses keep the preprocessor from splitting the list at its commas. The order
	// of the entries counts as well.
	EXPECT_EQ(Categories, (TArray<FString>{ TEXT("General"), TEXT("Foliage"), TEXT("Character"), TEXT("Low Poly Prop"), TEXT("Large Prop"), TEXT("Skeletal Mesh") }));
}

TEST_F(ModelImport, ChosenCategoryShowsOnTheFace)
{
	ChooseCategory(TEXT("Low Poly Prop"));
	EXPECT_EQ(CategoryShown(), TEXT("Low Poly Prop"));
	// Going back to General checks that the face follows a real selection and does not just show
	// its starting text.
	ChooseCategory(TEXT("General"));
	EXPECT_EQ(CategoryShown(), TEXT("General"));
}

TEST_F(ModelImport, FolderInsideContentBecomesAGamePath)
{
	struct FCase
	{
		const TCHAR* Chosen;
		const TCHAR* Destination;
	};
	const FString Content = ContentDir();
	const FString Project = ToFString(ProjectDir);
	// Dots are resolved before the path is mapped: "Content/Sub/../Other/./Place" becomes
	// "Content/Other/Place" and then "/Game/Other/Place". The Content part matches in any letter
	// case, while the names below it keep theirs.
	const FCase Cases[] = {
		{ TEXT("Content"), TEXT("/Game") },
		{ TEXT("Content/"), TEXT("/Game") },
		{ TEXT("CONTENT"), TEXT("/Game") },
		{ TEXT("Content/Sub/Folder"), TEXT("/Game/Sub/Folder") },
		{ TEXT("Content/Props/Chairs/"), TEXT("/Game/Props/Chairs") },
		{ TEXT("Content\\Props\\Chairs"), TEXT("/Game/Props/Chairs") },
		{ TEXT("content/Props/Chairs"), TEXT("/Game/Props/Chairs") },
		{ TEXT("Content/My Props/Big-Ones"), TEXT("/Game/My Props/Big-Ones") },
		{ TEXT("Content/Sub/../Other/./Place"), TEXT("/Game/Other/Place") },
		// Only the preview folders themselves are purged: a name that merely begins like them, or one deeper down, is the user's.
		{ TEXT("Content/VelquorinPreviewArt"), TEXT("/Game/VelquorinPreviewArt") },
		{ TEXT("Content/__VelquorinPreview2"), TEXT("/Game/__VelquorinPreview2") },
		{ TEXT("Content/Props/VelquorinPreview"), TEXT("/Game/Props/VelquorinPreview") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Chosen));
		ChooseDestination(Project + TEXT("/") + Case.Chosen);
		// The comparison respects letter case, since the folder names must come through exactly as
		// chosen.
		EXPECT_TRUE(DestinationShown().Equals(Case.Destination, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*DestinationShown());
	}

	const TArray<FDesktopPlatformModule::FHostDirectoryDialog> Dialogs = Editor->GetFolderDialogs();
	// One folder dialog per case, so none of the destinations came about in any other way.
	ASSERT_EQ(Dialogs.Num(), UE_ARRAY_COUNT(Cases));
	EXPECT_EQ(Dialogs[0].DialogTitle, TEXT("Choose an Unreal project content folder"));
	EXPECT_EQ(Dialogs[0].DefaultPath, Content);
	// The dialog has to belong to the library window, not to another window of the editor.
	EXPECT_EQ(Dialogs[0].ParentWindowHandle, FSlateApplication::HostGetNativeHandle(Window));
	EXPECT_TRUE(Editor->GetMessageDialogs().IsEmpty());
}

TEST_F(ModelImport, FolderOutsideContentIsRefusedAndTheDestinationStays)
{
	const FString Project = ToFString(ProjectDir);
	// A destination other than the initial "/Game" is set first, so that a refusal which reset it
	// would be noticed.
	ChooseDestination(Project + TEXT("/Content/Keep"));
	ASSERT_EQ(DestinationShown(), TEXT("/Game/Keep"));

	const FString NotInContent = TEXT("Choose a folder inside this project's Content directory.");
	// The preview folders are emptied by every purge, so assets imported there would be lost.
	const FString PreviewFolder = TEXT("Choose a folder outside VelquorinPreview and __VelquorinPreview. Those folders hold the library's temporary previews "
		"and are emptied when the library window closes and when the editor exits or starts, so assets imported there would be deleted.");
	struct FCase
	{
		FString Folder;
		// Only a reference is held, so both message strings must be declared before the cases and
		// outlive them.
		const FString& Message;
	};
	// "ContentBackup" begins with "Content", so a plain prefix test would let it through.
	// "Content/Props/../../Elsewhere" starts inside Content but resolves to "Elsewhere" beside it.
	// The preview folders are refused in any letter case, at any depth below them, and when
	// reached through "..".
	const FCase Refused[] = {
		{ Project, NotInContent },
		{ Project + TEXT("/ContentBackup"), NotInContent },
		{ Project + TEXT("/ContentBackup/Props"), NotInContent },
		{ Project + TEXT("/Content/../Elsewhere"), NotInContent },
		{ Project + TEXT("/Content/Props/../../Elsewhere"), NotInContent },
		{ ToFString(Library), NotInContent },
		{ TEXT("/tmp"), NotInContent },
		{ Project + TEXT("/Content/VelquorinPreview"), PreviewFolder },
		{ Project + TEXT("/Content/__VelquorinPreview"), PreviewFolder },
		{ Project + TEXT("/Content/velquorinpreview"), PreviewFolder },
		{ Project + TEXT("/content/__VELQUORINPREVIEW/"), PreviewFolder },
		{ Project + TEXT("/Content/VelquorinPreview/Chairs"), PreviewFolder },
		{ Project + TEXT("/Content/__VelquorinPreview/Sub/Deeper"), PreviewFolder },
		{ Project + TEXT("/Content/Props/../VelquorinPreview"), PreviewFolder },
	};
	for (const FCase& Case : Refused)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Case.Folder));
		const int32 DialogsBefore = Editor->GetMessageDialogs().Num();
		// The answer is set up before the folder is chosen, because the message appears during
		// that choice.
		Editor->AnswerMessageDialog(EAppReturnType::Ok);
		ChooseDestination(Case.Folder);

		const TArray<FMessageDialog::FHostDialog> Dialogs = Editor->GetMessageDialogs();
		// Exactly one new message per refusal; the count grows over the loop, so it is compared
		// with the value before this round.
		ASSERT_EQ(Dialogs.Num(), DialogsBefore + 1);
		EXPECT_EQ(Dialogs.Last().Type, EAppMsgType::Ok);
		EXPECT_EQ(Dialogs.Last().Message.ToString(), Case.Message);
		EXPECT_FALSE(Dialogs.Last().Title.IsSet()) << "the dialog has no title of its own";
		EXPECT_EQ(DestinationShown(), TEXT("/Game/Keep"));
	}

	// The refused folders left the destination the import uses alone too.
	MakeModel("Chair.fbx", [](UE::Host::FImportBuilder& Builder) { Builder.AddStaticMesh(8, 12); });
	ChooseLibrary();
	ClickRow(TEXT("Chair.fbx"));
	EXPECT_EQ(ImportSelected(), TEXT("Imported 1 asset(s) into /Game/Keep/Chair with category General."));
}

TEST_F(ModelImport, CancelledFolderDialogChangesNothing)
{
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Models"));
	// The cancellation has to be arranged before the click that opens the dialog.
	Editor->CancelFolderDialog();
	ClickButton(Window.ToSharedRef(), TEXT("Choose folder"));
	Editor->PumpFrame();

	EXPECT_EQ(DestinationShown(), TEXT("/Game/Models"));
	// Both the accepted and the cancelled choice opened a dialog, which shows that the click did
	// reach it.
	EXPECT_EQ(Editor->GetFolderDialogs().Num(), 2);
	EXPECT_TRUE(Editor->GetMessageDialogs().IsEmpty());
}

TEST_F(ModelImport, NothingSelectedOnlyAsksForASelection)
{
	// A model is in the library but not selected, so the missing selection is the only reason for
	// the refusal.
	MakeModel("Chair.fbx", [](UE::Host::FImportBuilder& Builder) { Builder.AddStaticMesh(8, 12); });
	ChooseLibrary();

	EXPECT_EQ(ImportSelected(), TEXT("Select a 3D file to import."));
	EXPECT_TRUE(UE::Host::GetImportTasks().IsEmpty());
	EXPECT_TRUE(ContentFiles().empty());
	EXPECT_TRUE(Selection().IsEmpty());
}

TEST_F(ModelImport, ImportGoesIntoTheModelsOwnFolderTaggedAndSaved)
{
	// The base name of the file is added to the destination: Chair.fbx under "/Game/Models" goes
	// into "/Game/Models/Chair".
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Models"));
	ChooseCategory(TEXT("Foliage"));
	SelectChairOfThreeAssets();

	EXPECT_EQ(ImportSelected(), TEXT("Imported 3 asset(s) into /Game/Models/Chair with category Foliage."));

	const TArray<UE::Host::FImportTaskRecord>& Tasks = UE::Host::GetImportTasks();
	ASSERT_EQ(Tasks.Num(), 1);
	const UE::Host::FImportTaskRecord& Task = Tasks[0];
	EXPECT_EQ(Task.Filename, ToFString(Library / "Chair.fbx"));
	EXPECT_TRUE(Task.DestinationPath.Equals(TEXT("/Game/Models/Chair"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Task.DestinationName.IsEmpty()) << "the importer names the assets";
	ExpectAutomatedInPlaceTask(Task);

	ASSERT_EQ(Made.Num(), 3);
	for (UObject* Asset : Made)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Asset->GetPathName()));
		EXPECT_TRUE(Asset->GetOutermost()->GetName().StartsWith(TEXT("/Game/Models/Chair/"), ESearchCase::CaseSensitive));
		EXPECT_EQ(CategoryTag(Asset), TOptional<FString>(FString(TEXT("Foliage"))));
		EXPECT_FALSE(Asset->GetOutermost()->IsDirty()) << "saved";
		EXPECT_TRUE(IsSavedToDisk(Asset));
	}
	// Each of the three assets gets a package file of its own. The two added after the first carry
	// their kind and their index, 1 and 2, in the name.
	EXPECT_EQ(ContentFiles(), (std::vector<std::string>{ "Models/Chair/Chair.uasset", "Models/Chair/Chair_Material_1.uasset", "Models/Chair/Chair_StaticMesh_2.uasset" }));

	// The tag is in the saved file: the asset loaded again from disk still carries it.
	const FString PackageName = Made[0]->GetOutermost()->GetName();
	// The package has to leave memory first, or LoadPackage could return the old one and prove
	// nothing about the file. Its name is read before this because the objects are about to go.
	Made[0]->GetOutermost()->MarkAsGarbage();
	// Made holds plain pointers that the garbage collector does not know of, so they are dropped
	// before the collection.
	Made.Reset();
	CollectGarbage(RF_NoFlags);
	ASSERT_FALSE(IsPackageInMemory(PackageName));
	UPackage* Reloaded = LoadPackage(nullptr, *PackageName, 0);
	ASSERT_NE(Reloaded, nullptr);
	UObject* Asset = StaticFindObject(nullptr, Reloaded, TEXT("Chair"));
	ASSERT_NE(Asset, nullptr);
	EXPECT_EQ(CategoryTag(Asset), TOptional<FString>(FString(TEXT("Foliage"))));

	// The window stays as it was: the same model selected, its details shown without statistics.
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("Chair.fbx") });
	EXPECT_TRUE(VisibleTexts(Window.ToSharedRef()).Contains(TEXT("Meshes: Enable preview to calculate")));
}

TEST_F(ModelImport, ImportSwitchesThePreviewOffAndDropsItBeforeImporting)
{
	// Starts as false, so the test also fails if the script never runs for the real import.
	bool bPreviewGoneWhenImporting = false;
	MakeModel("Chair.fbx", [this, &bPreviewGoneWhenImporting](UE::Host::FImportBuilder& Builder)
	{
		// The script runs twice, once for the preview and once for the import, and only the
		// destination tells the two runs apart.
		const bool bIsPreview = Builder.GetTask().DestinationPath.StartsWith(TEXT("/Game/__VelquorinPreview"), ESearchCase::CaseSensitive);
		if (!bIsPreview)
		{
			// Evaluated inside the importer, so it records the state at that moment: no mesh in
			// the scene, no live preview objects, and the button back to its off caption. A check
			// after the import could not show this order.
			bPreviewGoneWhenImporting = !IsMeshPreviewed() && LivePreviewObjects() == 0 && FindButton(Window.ToSharedRef(), TEXT("Preview Asset")).IsValid();
		}
		UObject* Mesh = Builder.AddStaticMesh(24, 12);
		if (!bIsPreview)
		{
			// Only the imported mesh is kept, so the count below is 1 although the script made two
			// meshes.
			Made.Add(Mesh);
		}
	});
	ChooseLibrary();
	ClickRow(TEXT("Chair.fbx"));
	ClickButton(Window.ToSharedRef(), TEXT("Preview Asset"));
	Editor->PumpFrame();
	// The preview has to be really on at this point, or finding it gone later would mean nothing.
	ASSERT_TRUE(IsMeshPreviewed());
	ASSERT_GT(LivePreviewObjects(), 0);
	ASSERT_TRUE(IsTextShown(TEXT("Meshes: 1")));

	EXPECT_EQ(ImportSelected(), TEXT("Imported 1 asset(s) into /Game/Chair with category General."));

	EXPECT_TRUE(bPreviewGoneWhenImporting) << "the preview was off and its assets gone before the import ran";
	EXPECT_EQ(Made.Num(), 1);
	EXPECT_TRUE(FindButton(Window.ToSharedRef(), TEXT("Preview Asset")).IsValid());
	EXPECT_TRUE(IsTextShown(TEXT("Preview is off. Click Preview Asset to load the selected model.")));
	EXPECT_TRUE(IsTextShown(TEXT("Meshes: Enable preview to calculate")));
	EXPECT_FALSE(IsMeshPreviewed());
	EXPECT_EQ(LivePreviewObjects(), 0);
	EXPECT_EQ(PendingPreviewImports(), 0);
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("Chair.fbx") });
}

TEST_F(ModelImport, NothingSelectedLeavesASwitchedOnPreviewAlone)
{
	ChooseLibrary();
	// The preview is switched on with no model selected. The request to import must then end
	// before the step that switches the preview off.
	ClickButton(Window.ToSharedRef(), TEXT("Preview Asset"));
	Editor->PumpFrame();
	ASSERT_TRUE(IsTextShown(TEXT("Select a model, then click Preview Asset.")));

	EXPECT_EQ(ImportSelected(), TEXT("Select a 3D file to import."));
	EXPECT_TRUE(FindButton(Window.ToSharedRef(), TEXT("Hide Preview")).IsValid());
	EXPECT_TRUE(IsTextShown(TEXT("Select a model, then click Preview Asset.")));
}

TEST_F(ModelImport, ImportLeavesThePreviewOffWithItsOffText)
{
	SelectChairOfThreeAssets();
	// The two off texts differ: "this model" after a row is clicked, "the selected model" after an
	// import. So the second one shows that the import set the text again.
	ASSERT_TRUE(VisibleTexts(Window.ToSharedRef()).Contains(TEXT("Preview is off. Click Preview Asset to load this model.")));

	ImportSelected();

	const TArray<FString> Texts = VisibleTexts(Window.ToSharedRef());
	EXPECT_TRUE(Texts.Contains(TEXT("Preview is off. Click Preview Asset to load the selected model.")));
	EXPECT_TRUE(FindButton(Window.ToSharedRef(), TEXT("Preview Asset")).IsValid());
}

TEST_F(ModelImport, ImportThatYieldsNoValidObjectSaysSoAndTouchesNothing)
{
	struct FCase
	{
		const char* Name;
		TFunction<void(UE::Host::FImportBuilder&)> Script;
	};
	const FCase Cases[] = {
		{ "nothing", [](UE::Host::FImportBuilder&) {} },
		{ "only null entries", [](UE::Host::FImportBuilder& Builder) { Builder.AddNullEntry(); Builder.AddNullEntry(); } },
		{ "only garbage", [](UE::Host::FImportBuilder& Builder) { Builder.AddStaticMesh(8, 12)->MarkAsGarbage(); } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case has a file name of its own and with it a target folder of its own, so no round
		// can be taken for a repeat of an earlier one.
		const std::string File = std::string(Case.Name) + ".fbx";
		MakeModel(File, Case.Script);
		ChooseLibrary();
		ClickRow(FString(UTF8_TO_TCHAR(File.c_str())));

		EXPECT_EQ(ImportSelected(), TEXT("Unreal could not import this file. Check that an importer for its format is enabled."));
		EXPECT_TRUE(ContentFiles().empty());
		EXPECT_TRUE(VisibleTexts(Window.ToSharedRef()).Contains(TEXT("Preview is off. Click Preview Asset to load the selected model.")));
	}
	// The importer was asked once per case, so the message comes from its empty result and not
	// from an earlier refusal.
	EXPECT_EQ(UE::Host::GetImportTasks().Num(), UE_ARRAY_COUNT(Cases));
}

TEST_F(ModelImport, NullAndGarbageEntriesAreNeitherCountedTaggedNorSaved)
{
	UObject* Garbage = nullptr;
	MakeModel("Lamp.obj", [this, &Garbage](UE::Host::FImportBuilder& Builder)
	{
		Made.Add(Builder.AddStaticMesh(8, 12));
		Builder.AddNullEntry();
		Garbage = Builder.AddMaterial();
		Garbage->MarkAsGarbage();
		Made.Add(Builder.AddAnimation());
	});
	ChooseLibrary();
	ClickRow(TEXT("Lamp.obj"));
	ChooseCategory(TEXT("Character"));

	// The result window is read while the garbage object still exists, before the next frame collects it.
	FString Message;
	TOptional<FString> GarbageTag;
	// Starts as true, so the check below fails if the result window never appears.
	bool bGarbageSaved = true;
	// The handler is registered before the click because the result window is modal: the click
	// does not return until the handler has pressed OK.
	Editor->AnswerModalWindow([&](const TSharedRef<SWindow>& ResultWindow)
	{
		Message = VisibleTexts(ResultWindow->GetContent())[0];
		GarbageTag = CategoryTag(Garbage);
		bGarbageSaved = IsSavedToDisk(Garbage);
		ClickButton(ResultWindow, TEXT("OK"));
	});
	ClickButton(Window.ToSharedRef(), TEXT("Import selected"));

	// The script leaves four entries: a mesh, a null, a garbage material and an animation. Only
	// the two usable ones are counted.
	EXPECT_EQ(Message, TEXT("Imported 2 asset(s) into /Game/Lamp with category Character."));
	EXPECT_FALSE(GarbageTag.IsSet());
	EXPECT_FALSE(bGarbageSaved);
	for (UObject* Asset : Made)
	{
		EXPECT_EQ(CategoryTag(Asset), TOptional<FString>(FString(TEXT("Character"))));
		EXPECT_TRUE(IsSavedToDisk(Asset));
	}
}

TEST_F(ModelImport, FailedSaveKeepsTheTagsAndSaysSavingFailed)
{
	// Only saving is made to fail. Tagging still works, so the tags stay in memory and the
	// packages stay dirty.
	GEditor->GetEditorSubsystem<UEditorAssetSubsystem>()->HostSetSavesFail(true);
	ChooseCategory(TEXT("Large Prop"));
	SelectChairOfThreeAssets();

	EXPECT_EQ(ImportSelected(),
		TEXT("Imported 3 asset(s) into /Game/Chair with category Large Prop. Assets imported, but saving failed; check source control and disk permissions."));
	for (UObject* Asset : Made)
	{
		EXPECT_EQ(CategoryTag(Asset), TOptional<FString>(FString(TEXT("Large Prop"))));
		EXPECT_TRUE(Asset->GetOutermost()->IsDirty()) << "the changes are still to be saved";
	}
	EXPECT_TRUE(ContentFiles().empty());
}

TEST_F(ModelImport, WithoutTheAssetSubsystemNothingIsTaggedOrSavedAndTheReportSaysSo)
{
	// Without the subsystem the report is the same as for a failed save, but here the assets carry
	// no tag either.
	GEditor->HostRemoveEditorSubsystem(GEditor->GetEditorSubsystem<UEditorAssetSubsystem>());
	SelectChairOfThreeAssets();

	EXPECT_EQ(ImportSelected(),
		TEXT("Imported 3 asset(s) into /Game/Chair with category General. Assets imported, but saving failed; check source control and disk permissions."));
	for (UObject* Asset : Made)
	{
		EXPECT_FALSE(CategoryTag(Asset).IsSet());
	}
	EXPECT_TRUE(ContentFiles().empty());
}

TEST_F(ModelImport, OutsideTheEditorNothingIsTaggedOrSavedAndTheReportSaysSo)
{
	SelectChairOfThreeAssets();
	UEditorEngine* const EditorEngine = GEditor;
	// GEditor is null only while the import runs. The model is selected before, and the pointer is
	// put back before any check, so that no failing check can leave it null for later code.
	GEditor = nullptr;
	const FString Message = ImportSelected();
	GEditor = EditorEngine;

	EXPECT_EQ(Message,
		TEXT("Imported 3 asset(s) into /Game/Chair with category General. Assets imported, but saving failed; check source control and disk permissions."));
	for (UObject* Asset : Made)
	{
		EXPECT_FALSE(CategoryTag(Asset).IsSet());
	}
	EXPECT_TRUE(ContentFiles().empty());
}

TEST_F(ModelImport, FileNameIsMadeAValidFolderNameThatCannotLeaveTheDestination)
{
	struct FCase
	{
		const char* File;
		const char* Row;
		const TCHAR* Folder;
	};
	// Only the last extension is removed, and each character that is not allowed becomes one
	// underscore. "Arm Chair (v2)" turns its space and both brackets into underscores, giving
	// "Arm_Chair__v2_". "...fbx" leaves "..", which becomes "__" and so can no longer mean the
	// parent folder.
	const FCase Cases[] = {
		{ "Arm Chair (v2).fbx", "Arm Chair (v2).fbx", TEXT("Arm_Chair__v2_") },
		{ "...fbx", "...fbx", TEXT("__") },
		{ "..glb", "..glb", TEXT("_") },
		{ "crate.old.obj", "crate.old.obj", TEXT("crate_old") },
		{ "a,b;c=d[1]&e@f#g!.obj", "a,b;c=d[1]&e@f#g!.obj", TEXT("a_b_c_d_1__e_f_g_") },
		// A backslash is an ordinary character in a Linux file name; only what follows the last one is the name.
		{ "up\\..\\..\\Escape.fbx", "Escape.fbx", TEXT("Escape") },
	};
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Models"));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.File);
		// Emptied in each round because exactly one object is expected below.
		Made.Reset();
		MakeModel(Case.File, [this](UE::Host::FImportBuilder& Builder) { Made.Add(Builder.AddStaticMesh(8, 12)); });
		ChooseLibrary();
		ClickRow(FString(UTF8_TO_TCHAR(Case.Row)));

		const FString Target = FString(TEXT("/Game/Models/")) + Case.Folder;
		EXPECT_EQ(ImportSelected(), FString::Printf(TEXT("Imported 1 asset(s) into %s with category General."), *Target));
		// The task records pile up over the rounds, so the newest one is read.
		EXPECT_TRUE(UE::Host::GetImportTasks().Last().DestinationPath.Equals(Target, ESearchCase::CaseSensitive));
		ASSERT_EQ(Made.Num(), 1);
		const FString PackageName = Made[0]->GetOutermost()->GetName();
		EXPECT_TRUE(PackageName.StartsWith(Target + TEXT("/"), ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*PackageName);

		// The saved file lies in the model's own folder below Content/Models.
		const std::filesystem::path Saved = std::filesystem::weakly_canonical(PackageFile(PackageName));
		// Both paths are made canonical, so that links and dots cannot make equal folders look
		// different. Comparing the parent folder shows that the file did not land anywhere else.
		const std::filesystem::path Folder = std::filesystem::weakly_canonical(ProjectPath("Content/Models") / TCHAR_TO_UTF8(Case.Folder));
		EXPECT_EQ(Saved.parent_path(), Folder);
		EXPECT_TRUE(std::filesystem::exists(Saved));
	}
}

TEST_F(ModelImport, RepeatedImportOfAMultiMeshFbxIsReportedAndLeavesTheFirstMeshesUntouched)
{
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Props"));
	SelectChairOfThreeAssets();
	ASSERT_EQ(ImportSelected(), TEXT("Imported 3 asset(s) into /Game/Props/Chair with category General."));
	// A copy, because the script would append to Made if the importer ran again.
	const TArray<UObject*> First = Made;
	const std::vector<std::string> Saved = ContentFiles();
	ASSERT_EQ(Saved.size(), 3u);

	// Another category may not reach the assets already there.
	ChooseCategory(TEXT("Foliage"));
	EXPECT_EQ(ImportSelected(), AlreadyImportedText(TEXT("/Game/Props/Chair")));

	int32 NumTargetImports = 0;
	for (const UE::Host::FImportTaskRecord& Task : UE::Host::GetImportTasks())
	{
		// Only imports into the destination are counted, not those into a preview folder.
		NumTargetImports += Task.DestinationPath.StartsWith(TEXT("/Game/Props/"), ESearchCase::CaseSensitive) ? 1 : 0;
	}
	EXPECT_EQ(NumTargetImports, 1) << "the importer is not asked into a folder that holds the model";
	EXPECT_EQ(Made, First);
	for (UObject* Asset : First)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Asset->GetPathName()));
		ASSERT_TRUE(IsValid(Asset));
		// The tag is still General although Foliage was chosen for the second attempt.
		EXPECT_EQ(CategoryTag(Asset), TOptional<FString>(FString(TEXT("General"))));
		EXPECT_FALSE(Asset->GetOutermost()->IsDirty());
	}
	// Both meshes keep the one LOD the first import built.
	for (const int32 Index : { 0, 2 })
	{
		ASSERT_TRUE(First[Index]->IsA<UStaticMesh>());
		const FStaticMeshRenderData* RenderData = static_cast<UStaticMesh*>(First[Index])->GetRenderData();
		ASSERT_EQ(RenderData->LODResources.Num(), 1);
		// Index 0 is the mesh made with 8 vertices and index 2 the one made with 4; index 1 is the
		// material and is skipped.
		EXPECT_EQ(RenderData->LODResources[0].GetNumVertices(), Index == 0 ? 8 : 4);
	}
	EXPECT_EQ(ContentFiles(), Saved);

	// The attempt ends like any other: preview off, the model still selected.
	EXPECT_TRUE(FindButton(Window.ToSharedRef(), TEXT("Preview Asset")).IsValid());
	EXPECT_TRUE(IsTextShown(TEXT("Preview is off. Click Preview Asset to load the selected model.")));
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("Chair.fbx") });
}

TEST_F(ModelImport, FilesOfOneBaseNameMeetInOneFolderAndOnlyTheFirstIsImported)
{
	auto AddMesh = [this](UE::Host::FImportBuilder& Builder) { Made.Add(Builder.AddStaticMesh(8, 12)); };
	MakeModel("Chair.fbx", AddMesh);
	MakeModel("Chair.obj", AddMesh);
	MakeModel("chair.glb", AddMesh);
	MakeModel("Other/Chair.fbx", AddMesh);
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Props"));
	// The first import comes from a subfolder, so the later refusals rest on the target folder and
	// not on the file having been imported before.
	ChooseFolder(Library / "Other");
	ClickRow(TEXT("Chair.fbx"));
	ASSERT_EQ(ImportSelected(), TEXT("Imported 1 asset(s) into /Game/Props/Chair with category General."));
	ASSERT_EQ(Made.Num(), 1);
	UObject* const FirstMesh = Made[0];

	struct FCase
	{
		const char* Row;
		const TCHAR* Target;
	};
	// The same folder in the engine's eyes: package paths ignore letter case.
	const FCase Cases[] = {
		{ "Chair.fbx", TEXT("/Game/Props/Chair") },
		{ "Chair.obj", TEXT("/Game/Props/Chair") },
		{ "chair.glb", TEXT("/Game/Props/chair") },
	};
	ChooseLibrary();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Row);
		ClickRow(FString(UTF8_TO_TCHAR(Case.Row)));
		EXPECT_EQ(ImportSelected(), AlreadyImportedText(Case.Target));
	}
	// Only the first import reached the importer; the three others were stopped before it.
	EXPECT_EQ(UE::Host::GetImportTasks().Num(), 1);
	EXPECT_EQ(Made, TArray<UObject*>{ FirstMesh });
	EXPECT_EQ(ContentFiles(), std::vector<std::string>{ "Props/Chair/Chair.uasset" });
}

TEST_F(ModelImport, AssetsTheImporterMadeBesideItsResultAreTaggedAndSavedWithIt)
{
	// As the FBX factory does: the task returns the mesh, and its material and skeleton sit beside it in the folder.
	MakeModel("Hero.fbx", [this](UE::Host::FImportBuilder& Builder)
	{
		Made.Add(Builder.AddSkeletalMesh(4, 2));
		Made.Add(Builder.AddNamedObject(UMaterial::StaticClass(), TEXT("lambert1"), false));
		Made.Add(Builder.AddNamedObject(USkeleton::StaticClass(), TEXT("Hero_Skeleton"), false));
	});
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Models"));
	ChooseCategory(TEXT("Foliage"));
	ChooseLibrary();
	ClickRow(TEXT("Hero.fbx"));

	// The count of 3 is the returned mesh plus the two objects beside it, so counting the task's
	// result alone would give 1.
	EXPECT_EQ(ImportSelected(), TEXT("Imported 3 asset(s) into /Game/Models/Hero with category Foliage."));
	ASSERT_EQ(Made.Num(), 3);
	for (UObject* Asset : Made)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Asset->GetPathName()));
		EXPECT_EQ(CategoryTag(Asset), TOptional<FString>(FString(TEXT("Foliage"))));
		EXPECT_FALSE(Asset->GetOutermost()->IsDirty()) << "saved, so the editor offers nothing of the model for saving";
		EXPECT_TRUE(IsSavedToDisk(Asset));
	}
}

TEST_F(ModelImport, MalformedFileGetsTheImporterTextEveryTime)
{
	WriteFile(Library / "broken.fbx", "not a model");
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Props"));
	ChooseLibrary();
	ClickRow(TEXT("broken.fbx"));

	const FString ImporterText = TEXT("Unreal could not import this file. Check that an importer for its format is enabled.");
	EXPECT_EQ(ImportSelected(), ImporterText);
	EXPECT_EQ(ImportSelected(), ImporterText) << "a failed import leaves the folder empty, so it is no repeated import";
	// Both attempts reach the importer, while a repeated import would have been stopped before it.
	EXPECT_EQ(UE::Host::GetImportTasks().Num(), 2);
	EXPECT_TRUE(ContentFiles().empty());
}

TEST_F(ModelImport, SavedImportsSurviveEveryPurgeAndAreKnownInTheNextEditorRun)
{
	WriteTriangleObj("cube.obj");
	ChooseLibrary();
	ClickRow(TEXT("cube.obj"));
	// The second folder's name begins like a preview folder's, so a purge that matched by prefix
	// would delete what is imported there.
	for (const TCHAR* Folder : { TEXT("Props"), TEXT("VelquorinPreviewArt") })
	{
		ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/") + Folder);
		EXPECT_TRUE(ImportSelected().StartsWith(FString::Printf(TEXT("Imported 1 asset(s) into /Game/%s/cube with category General."), Folder), ESearchCase::CaseSensitive));
	}
	const std::vector<std::string> Saved = ContentFiles();
	EXPECT_EQ(Saved, (std::vector<std::string>{ "Props/cube/cube.uasset", "VelquorinPreviewArt/cube/cube.uasset" }));

	// Each purge empties the preview folders, and only them.
	const auto LeaveStalePreviews = [this]()
	{
		// A stale file is put into each preview folder before each purge. The file lists compared
		// afterwards then show two things at once: the stale files are gone and the saved imports
		// are still there.
		WriteFile(ProjectPath("Content/VelquorinPreview/Stale.uasset"));
		WriteFile(ProjectPath("Content/__VelquorinPreview/Stale.uasset"));
	};
	LeaveStalePreviews();
	ClickButton(Window.ToSharedRef(), TEXT("X"));
	Editor->PumpFrame();
	Window.Reset();
	EXPECT_EQ(ContentFiles(), Saved) << "after the window closed";

	LeaveStalePreviews();
	Editor->Exit();
	EXPECT_EQ(ContentFiles(), Saved) << "after the editor exited";
	// The old editor is destroyed before new stale files are written, so only the next start can
	// remove them.
	Editor.reset();

	LeaveStalePreviews();
	StartEditorWithPlugin();
	EXPECT_EQ(ContentFiles(), Saved) << "after the next start-up";

	// The registry knows the saved assets from disk alone.
	ASSERT_FALSE(IsPackageInMemory(TEXT("/Game/Props/cube/cube")));
	TArray<FAssetData> Assets;
	// The two flags ask for subfolders to be searched and for the result not to be limited to
	// assets on disk.
	FAssetRegistryModule::GetRegistry().GetAssetsByPath(FName(TEXT("/Game/Props/cube")), Assets, true, false);
	TArray<FString> Names;
	for (const FAssetData& Asset : Assets)
	{
		Names.Add(Asset.AssetName.ToString());
	}
	Names.Sort();
	EXPECT_EQ(FString::Join(Names, TEXT(", ")), TEXT("cube"));

	// So the same import in the new run is a repeated one.
	Window = OpenLibraryWindow();
	// The first window went with the old editor, so the rest needs one opened in the new run.
	ASSERT_TRUE(Window.IsValid());
	Editor->PumpFrame();
	ChooseDestination(ToFString(ProjectDir) + TEXT("/Content/Props"));
	ChooseLibrary();
	ClickRow(TEXT("cube.obj"));
	EXPECT_EQ(ImportSelected(), AlreadyImportedText(TEXT("/Game/Props/cube")));
	// The new run's task list is still empty, so the refusal rests on the saved assets and not on
	// anything remembered from the first run.
	EXPECT_TRUE(UE::Host::GetImportTasks().IsEmpty());
	EXPECT_EQ(ContentFiles(), Saved);
}
