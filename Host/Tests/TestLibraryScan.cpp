/*
 * Checks the folder scan behind the library list: how the folder is asked for, which files are
 * taken, what a record holds, the order, and cases such as links, locked folders and vanishing
 * files. A test lays out files below Library, answers the folder dialog, and reads the rows, the
 * count text and the selected records. A scan runs when a folder is chosen, so files written
 * afterwards appear only after another choice, which also makes new records. Two tests change
 * state of the whole process, the user id and the file manager, and put it back before they check
 * the rows.
 */
#include "LibraryPanelTest.h"

#include <string>
#include <unistd.h>
#include <vector>

#include "Framework/Application/SlateApplication.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "Widgets/Input/SButton.h"

using namespace Velquorin::TestKit;

class LibraryScan : public FLibraryPanelTest
{
};

TEST_F(LibraryScan, FolderDialogIsParentedToTheLibraryWindowAndStartsAtTheLastChoice)
{
	MakeFiles({ "chair.fbx" });
	const FString Chosen = ToFString(Library);

	// A trailing slash as a dialog might return it: the engine normalises the answer.
	Editor->AnswerFolderDialog(Chosen + TEXT("/"));
	const TSharedPtr<SButton> Choose = FindButton(Window.ToSharedRef(), TEXT("Choose library folder..."));
	Click(Choose);
	EXPECT_TRUE(Choose->HostGetLastClickReply().IsEventHandled());
	Editor->PumpFrame();
	// A cancelled dialog is opened all the same, which shows the folder it starts in after a
	// choice was made.
	CancelFolderChoice();

	const TArray<FDesktopPlatformModule::FHostDirectoryDialog> Dialogs = Editor->GetFolderDialogs();
	ASSERT_EQ(Dialogs.Num(), 2);
	for (const FDesktopPlatformModule::FHostDirectoryDialog& Dialog : Dialogs)
	{
		EXPECT_EQ(Dialog.DialogTitle, TEXT("Choose your 3D asset library"));
		EXPECT_EQ(Dialog.ParentWindowHandle, FSlateApplication::HostGetNativeHandle(Window));
	}
	// With no choice made yet, the dialog starts in the project folder. The second one starts in
	// the chosen folder, without the trailing slash.
	EXPECT_EQ(Dialogs[0].DefaultPath, FPaths::ProjectDir());
	EXPECT_EQ(Dialogs[1].DefaultPath, Chosen);
	EXPECT_EQ(FolderBoxText(), Chosen);
}

TEST_F(LibraryScan, ListsTheTwelveFormatsAtAnyDepthWhateverTheCaseOfTheirExtension)
{
	// The names run from a to l, so sorting by name gives this order whichever folders the files
	// lie in. The names after them miss narrowly: "chair.fbx.bak" ends in another extension,
	// "model.fbx2" has a longer one, and "fbx" has none.
	MakeFiles({ "a.FBX", "b.obj", "deep/c.gltf", "deep/d.GLB", "deep/er/e.usd", "deep/er/f.usda", "g.USDC", "h.abc", "i.Stl", "j.ply", "k.dae",
		"still/deeper/l.3DS",
		"chair.fbx.bak", "model.zip", "README", "notes.txt", "model.fbx2", "archive.tar.gz", "fbx" });
	// A folder may carry a model's extension, but only files are listed.
	std::filesystem::create_directories(Library / "folder.fbx");

	ChooseLibrary();

	const TArray<FString> Expected = { TEXT("a.FBX"), TEXT("b.obj"), TEXT("c.gltf"), TEXT("d.GLB"), TEXT("e.usd"), TEXT("f.usda"),
		TEXT("g.USDC"), TEXT("h.abc"), TEXT("i.Stl"), TEXT("j.ply"), TEXT("k.dae"), TEXT("l.3DS") };
	EXPECT_EQ(Rows(), Expected);
	// The second number counts model files only; the seven others are not part of it.
	EXPECT_EQ(CountText(), TEXT("12 of 12 3D files"));
}

TEST_F(LibraryScan, RecordHoldsPathNameLowerCaseExtensionSizeAndModificationTime)
{
	WriteFile(Library / "sub" / "Chair.FBX", "12345");
	// Set after the write, which would otherwise replace the time with the current one.
	SetModifiedTime(Library / "sub" / "Chair.FBX", 2021, 6, 15, 8, 30, 12);
	ChooseLibrary();

	EXPECT_EQ(Rows(), TArray<FString>{ TEXT("Chair.FBX") });
	ClickRow(TEXT("Chair.FBX"));
	const TArray<TSharedPtr<Velquorin::FModelFile>> Selected = Selection();
	ASSERT_EQ(Selected.Num(), 1);
	EXPECT_EQ(Selected[0]->FilePath, ToFString(Library) + TEXT("/sub/Chair.FBX"));
	EXPECT_TRUE(Selected[0]->FileName.Equals(TEXT("Chair.FBX"), ESearchCase::CaseSensitive));
	// The extension is stored in lower case and without its dot. As with the name, a plain ==
	// would accept "FBX" as well.
	EXPECT_TRUE(Selected[0]->Extension.Equals(TEXT("fbx"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Selected[0]->FileSizeBytes, 5);
	EXPECT_EQ(Selected[0]->ModifiedTime, FDateTime(2021, 6, 15, 8, 30, 12));
}

TEST_F(LibraryScan, SortsByNameIgnoringCaseAndWithoutNumberOrder)
{
	struct FCase
	{
		const char* Folder;
		std::vector<std::string> Files;
		TArray<FString> Expected;
	};
	// In "digits" the names are compared character by character, so "model10" comes before
	// "model2" because 1 is less than 2. In "symbols" the underscore, code 95, lies between "Z"
	// (90) and "a" (97), so it comes first only when letters are compared in lower case. In
	// "nested" the folders z and a have no influence on the order.
	const FCase Cases[] = {
		{ "letters", { "b.obj", "A.fbx", "c.glb" }, { TEXT("A.fbx"), TEXT("b.obj"), TEXT("c.glb") } },
		{ "digits", { "model2.fbx", "model10.fbx", "model1.fbx" }, { TEXT("model1.fbx"), TEXT("model10.fbx"), TEXT("model2.fbx") } },
		{ "symbols", { "Zeta.fbx", "_base.fbx", "alpha.fbx" }, { TEXT("_base.fbx"), TEXT("alpha.fbx"), TEXT("Zeta.fbx") } },
		{ "nested", { "z/a.obj", "B.obj", "a/c.obj" }, { TEXT("a.obj"), TEXT("B.obj"), TEXT("c.obj") } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Folder);
		for (const std::string& File : Case.Files)
		{
			// Each case has a folder of its own, so the files of earlier cases are not found.
			WriteFile(Library / Case.Folder / File);
		}
		ChooseFolder(Library / Case.Folder);
		EXPECT_EQ(Rows(), Case.Expected);
	}
}

TEST_F(LibraryScan, SameNameInTwoFoldersIsListedTwiceSideBySide)
{
	MakeFiles({ "a/chair.fbx", "b/chair.fbx", "zebra.obj", "Armchair.obj" });
	ChooseLibrary();
	EXPECT_EQ(Rows(), (TArray<FString>{ TEXT("Armchair.obj"), TEXT("chair.fbx"), TEXT("chair.fbx"), TEXT("zebra.obj") }));

	TArray<FString> Paths;
	for (const int32 RowIndex : { 1, 2 })
	{
		// Both rows have the same name, so they are clicked by position. The rows are looked up
		// again in each pass.
		Velquorin::TestKit::ClickRow(FindRows(Window.ToSharedRef())[RowIndex]);
		Editor->PumpFrame();
		ASSERT_EQ(Selection().Num(), 1);
		Paths.Add(Selection()[0]->FilePath);
	}
	// The order of two equal names is not part of the test, so the paths are sorted before the
	// comparison.
	Paths.Sort();
	EXPECT_EQ(Paths, (TArray<FString>{ ToFString(Library / "a" / "chair.fbx"), ToFString(Library / "b" / "chair.fbx") }));
}

TEST_F(LibraryScan, FolderWithoutModelsEndsWithAnEmptyListAndZeroCounts)
{
	MakeFiles({ "models/chair.fbx", "documents/notes.txt", "documents/model.zip" });
	std::filesystem::create_directories(Library / "empty");

	struct FCase
	{
		const char* Name;
		std::filesystem::path Folder;
	};
	const FCase Cases[] = {
		{ "missing", Library / "missing" },
		{ "empty", Library / "empty" },
		{ "no models", Library / "documents" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case starts from a filled list; otherwise an empty result could not be told from a
		// list that was not refreshed.
		ChooseFolder(Library / "models");
		ASSERT_EQ(Rows().Num(), 1);

		ChooseFolder(Case.Folder);
		EXPECT_EQ(Rows().Num(), 0);
		EXPECT_EQ(CountText(), TEXT("0 of 0 3D files"));
		// The box shows the chosen folder even if it does not exist.
		EXPECT_EQ(FolderBoxText(), ToFString(Case.Folder));
	}
}

TEST_F(LibraryScan, CancelledDialogChangesNothing)
{
	// The first cancel comes before any choice, so the texts of the start remain.
	CancelFolderChoice();
	EXPECT_EQ(FolderBoxText(), TEXT("No library selected"));
	EXPECT_EQ(CountText(), TEXT("Choose a folder to scan"));

	MakeFiles({ "chair.fbx", "lamp.obj" });
	ChooseLibrary();
	ClickRow(TEXT("lamp.obj"));
	const TSharedPtr<Velquorin::FModelFile> Selected = Selection()[0];

	// Files added since the scan must not appear: no scan runs on a cancel.
	MakeFiles({ "table.glb" });
	CancelFolderChoice();

	EXPECT_EQ(Rows(), (TArray<FString>{ TEXT("chair.fbx"), TEXT("lamp.obj") }));
	EXPECT_EQ(CountText(), TEXT("2 of 2 3D files"));
	EXPECT_EQ(FolderBoxText(), ToFString(Library));
	ASSERT_EQ(Selection().Num(), 1);
	EXPECT_EQ(Selection()[0], Selected);
	EXPECT_EQ(HighlightedRows(), TArray<FString>{ TEXT("lamp.obj") });
}

TEST_F(LibraryScan, ChoosingTheSameFolderAgainRescansAndDropsTheSelection)
{
	MakeFiles({ "chair.fbx", "lamp.obj" });
	ChooseLibrary();
	ClickRow(TEXT("chair.fbx"));
	// Holding the old record also keeps its memory in use, so a new record cannot get the same
	// address and be taken for it below.
	const TSharedPtr<Velquorin::FModelFile> Before = Selection()[0];

	MakeFiles({ "table.glb" });
	ChooseLibrary();

	EXPECT_EQ(Rows(), (TArray<FString>{ TEXT("chair.fbx"), TEXT("lamp.obj"), TEXT("table.glb") }));
	EXPECT_EQ(CountText(), TEXT("3 of 3 3D files"));
	EXPECT_EQ(Selection().Num(), 0) << "the rescan made new records; the list drops the old one";
	EXPECT_EQ(HighlightedRows().Num(), 0);

	ClickRow(TEXT("chair.fbx"));
	ASSERT_EQ(Selection().Num(), 1);
	// The record is a new one, yet it describes the same file.
	EXPECT_NE(Selection()[0], Before);
	EXPECT_EQ(Selection()[0]->FilePath, Before->FilePath);
}

TEST_F(LibraryScan, CountsAreGroupedInThousands)
{
	for (int32 Index = 0; Index < 1200; ++Index)
	{
		WriteFile(Library / ("model" + std::to_string(Index) + ".obj"));
	}
	ChooseLibrary();
	EXPECT_EQ(CountText(), TEXT("1,200 of 1,200 3D files"));
	EXPECT_EQ(Rows().Num(), 1200);
}

TEST_F(LibraryScan, NamesBeyondAsciiReachTheDiskAndTheList)
{
	const std::string Name = "Stuhl \xC3\xA9 \xE6\xA4\x85\xE5\xAD\x90.fbx";
	// The literal is split because a hex escape takes in every hex digit that follows: the b and e
	// of "bel" would become part of the escape.
	WriteFile(Library / "m\xC3\xB6" "bel" / Name, "1234567");
	ChooseLibrary();

	const FString Expected = UTF8_TO_TCHAR(Name.c_str());
	EXPECT_EQ(Rows(), TArray<FString>{ Expected });
	ClickRow(Expected);
	ASSERT_EQ(Selection().Num(), 1);
	// The file holds seven bytes. A path damaged on the way through the list would not give this
	// size.
	EXPECT_EQ(Selection()[0]->FileSizeBytes, 7) << "the path must find the file again";
	EXPECT_NE(Selection()[0]->ModifiedTime, FDateTime());
}

TEST_F(LibraryScan, FolderLinkedToAnotherFolderOfTheLibraryIsListedUnderBothPaths)
{
	MakeFiles({ "chair.fbx", "sub/lamp.obj" });
	std::filesystem::create_directory_symlink(Library / "sub", Library / "again");
	ChooseLibrary();

	// The engine's search keeps no record of the folders it entered: the link is a folder of its own.
	EXPECT_EQ(Rows(), (TArray<FString>{ TEXT("chair.fbx"), TEXT("lamp.obj"), TEXT("lamp.obj") }));
	// One chair and one lamp exist, and the lamp is counted once for each path that leads to it.
	EXPECT_EQ(CountText(), TEXT("3 of 3 3D files"));
	TArray<FString> LampPaths;
	for (const TSharedPtr<Velquorin::FModelFile>& Item : ListedItems())
	{
		if (Item->FileName == TEXT("lamp.obj"))
		{
			LampPaths.Add(Item->FilePath);
		}
	}
	LampPaths.Sort();
	EXPECT_EQ(LampPaths, (TArray<FString>{ ToFString(Library / "again" / "lamp.obj"), ToFString(Library / "sub" / "lamp.obj") }));
}

TEST_F(LibraryScan, LinkThatLoopsNestsUntilTheSystemStopsResolvingThePath)
{
	MakeFiles({ "chair.fbx", "sub/lamp.obj" });
	// The link points back to the library, so "sub/back/chair.fbx" is the chair again, and so is
	// "sub/back/sub/back/chair.fbx".
	std::filesystem::create_directory_symlink(Library, Library / "sub" / "back");
	ChooseLibrary();

	// As in the editor, each pass through the link is one more folder level, until the system gives up
	// resolving the path (Linux after 40 links, Windows after 63); the scan ends there.
	const TArray<TSharedPtr<Velquorin::FModelFile>> Items = ListedItems();
	ASSERT_FALSE(Items.IsEmpty());
	int32 Deepest = -1;
	TSet<FString> Paths;
	for (const TSharedPtr<Velquorin::FModelFile>& Item : Items)
	{
		FString Rest = Item->FilePath.RightChop(ToFString(Library).Len());
		int32 Depth = 0;
		while (Rest.StartsWith(TEXT("/sub/back/"), ESearchCase::CaseSensitive))
		{
			// Removes "/sub/back", nine characters, and leaves the slash after it for the next
			// comparison. "/sub/back/sub/back/chair.fbx" becomes "/chair.fbx" at depth 2.
			Rest.RightChopInline(9);
			++Depth;
		}
		EXPECT_TRUE(Rest == TEXT("/chair.fbx") || Rest == TEXT("/sub/lamp.obj")) << TCHAR_TO_UTF8(*Item->FilePath);
		EXPECT_FALSE(Paths.Contains(Item->FilePath)) << "each path once";
		Paths.Add(Item->FilePath);
		Deepest = Depth > Deepest ? Depth : Deepest;
	}
	// The depth depends on the system, so a range is checked instead of a number.
	EXPECT_GE(Deepest, 8);
	EXPECT_LE(Deepest, 63);
	// No path occurs twice and only two endings are allowed, so a level can add at most two items.
	// This count is therefore reached only if no level lacks a file; a deepest level of 40 gives
	// 82 items.
	EXPECT_EQ(Items.Num(), 2 * (Deepest + 1)) << "both files at every level from 0 to the deepest";
	// At most 63 levels below the first give 128 items, so the count never needs a thousands
	// separator here.
	EXPECT_EQ(CountText(), FString::Printf(TEXT("%d of %d 3D files"), Items.Num(), Items.Num()));
}

TEST_F(LibraryScan, UnreadableFolderIsSkipped)
{
	MakeFiles({ "chair.fbx", "locked/secret.fbx", "open/lamp.obj" });
	std::filesystem::permissions(Library / "locked", std::filesystem::perms::none);
	// The scan may run as another user, who has to be able to enter the project folder. The locked
	// folder keeps no permissions at all.
	std::filesystem::permissions(ProjectDir, std::filesystem::perms::owner_all | std::filesystem::perms::group_read | std::filesystem::perms::group_exec
		| std::filesystem::perms::others_read | std::filesystem::perms::others_exec);

	// The superuser reads every folder; the scan runs as an ordinary user, as an editor does.
	const uid_t User = geteuid();
	// The user is changed only if the test runs as root. Any other user keeps its id and scans as
	// it is.
	const bool bDroppedRights = User == 0 && seteuid(65534) == 0;
	if (User == 0 && !bDroppedRights)
	{
		// The rights are given back before skipping too, so that the folder can be removed
		// afterwards.
		std::filesystem::permissions(Library / "locked", std::filesystem::perms::owner_all);
		GTEST_SKIP() << "cannot scan as an ordinary user";
	}
	ChooseLibrary();
	if (bDroppedRights)
	{
		// Only the effective user id was changed, so root can take it back. If that failed,
		// everything later in this process would run without its rights.
		ASSERT_EQ(seteuid(User), 0);
	}
	std::filesystem::permissions(Library / "locked", std::filesystem::perms::owner_all);

	EXPECT_EQ(Rows(), (TArray<FString>{ TEXT("chair.fbx"), TEXT("lamp.obj") }));
	EXPECT_EQ(CountText(), TEXT("2 of 2 3D files"));
}

namespace
{
	/** The disk's file manager, except that one file vanishes right after each recursive search. */
	class FVanishingFileManager final : public IFileManager
	{
	public:
		// Disk is kept as a reference and not owned, so it has to outlive this object.
		FVanishingFileManager(IFileManager& InDisk, FString InVanishingFile)
			: Disk(InDisk)
			, VanishingFile(MoveTemp(InVanishingFile))
		{
		}

		// Apart from the recursive search, the calls go straight to the disk's manager with the
		// same arguments and result.
		virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false) override { return Disk.MakeDirectory(Path, Tree); }
		virtual bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) override { return Disk.DeleteDirectory(Path, RequireExists, Tree); }
		virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) override
		{
			return Disk.Delete(Filename, RequireExists, EvenReadOnly, Quiet);
		}
		virtual bool FileExists(const TCHAR* Filename) override { return Disk.FileExists(Filename); }
		virtual bool DirectoryExists(const TCHAR* InDirectory) override { return Disk.DirectoryExists(InDirectory); }
		virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override
		{
			Disk.FindFiles(FileNames, Filename, Files, Directories);
		}
		virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr) override
		{
			Disk.FindFiles(FoundFiles, Directory, FileExtension);
		}
		virtual void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories,
			bool bClearFileNames = true) override
		{
			Disk.FindFilesRecursive(FileNames, StartDirectory, Filename, Files, Directories, bClearFileNames);
			// Deleting after the search leaves the file among the results but gone when its size
			// and time are read. If another search follows, the file is already missing, which is
			// no error because RequireExists is false by default.
			Disk.Delete(*VanishingFile);
		}
		virtual int64 FileSize(const TCHAR* Filename) override { return Disk.FileSize(Filename); }
		virtual FDateTime GetTimeStamp(const TCHAR* Path) override { return Disk.GetTimeStamp(Path); }

	private:
		IFileManager& Disk;
		FString VanishingFile;
	};
}

TEST_F(LibraryScan, FileThatVanishesAfterTheSearchIsListedAsTheFileManagerReportsIt)
{
	WriteFile(Library / "chair.fbx", "123");
	WriteFile(Library / "ghost.obj", "123");
	// The current manager is fetched before the replacement is installed. Fetched afterwards, it
	// would be the replacement itself, and its calls would go round in circles.
	FVanishingFileManager FileManager(IFileManager::Get(), ToFString(Library / "ghost.obj"));
	IFileManager::HostSetFileManager(&FileManager);
	ChooseLibrary();
	// Null ends the replacement. It has to happen before FileManager, a local object, goes out of
	// scope, and no ASSERT stands in between that could leave the test early.
	IFileManager::HostSetFileManager(nullptr);

	EXPECT_EQ(Rows(), (TArray<FString>{ TEXT("chair.fbx"), TEXT("ghost.obj") }));
	ClickRow(TEXT("ghost.obj"));
	ASSERT_EQ(Selection().Num(), 1);
	// The scan keeps the entry and stores what the file manager answers for a missing file: -1 as
	// the size and the earliest possible date as the time.
	EXPECT_EQ(Selection()[0]->FileSizeBytes, INDEX_NONE);
	EXPECT_EQ(Selection()[0]->ModifiedTime, FDateTime::MinValue());
}
