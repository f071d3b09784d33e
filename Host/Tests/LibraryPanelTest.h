#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "EditorTestFixture.h"
#include "VelquorinModelFile.h"

#include "Containers/Array.h"
#include "Containers/Ticker.h"
#include "HostEngine.h"
#include "Misc/DateTime.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/SWindow.h"
#include "Widgets/Views/SListView.h"

/** Lets test failures print a time stamp. */
inline void PrintTo(const FDateTime& Value, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Value.ToString());
}

/**
 * The library window open in a new project, with a library folder the test fills with small
 * files, and the steps a user takes in the library panel.
 */
class FLibraryPanelTest : public FEditorTest
{
protected:
	using FModelList = SListView<TSharedPtr<Velquorin::FModelFile>>;

	void SetUp() override
	{
		FEditorTest::SetUp();
		StartEditorWithPlugin();
		Window = OpenLibraryWindow();
		ASSERT_TRUE(Window.IsValid());
		Editor->PumpFrame();
		Library = ProjectPath("Library");
		std::filesystem::create_directories(Library);
	}

	void TearDown() override
	{
		Window.Reset();
		FEditorTest::TearDown();
	}

	static FString ToFString(const std::filesystem::path& Path)
	{
		return FString(UTF8_TO_TCHAR(Path.string().c_str()));
	}

	/** Writes files below the library folder (paths relative to it, '/' between folders). */
	void MakeFiles(std::initializer_list<std::string> RelativePaths) const
	{
		for (const std::string& RelativePath : RelativePaths)
		{
			WriteFile(Library / RelativePath);
		}
	}

	/** Sets a file's modification time, given in UTC. */
	static void SetModifiedTime(const std::filesystem::path& Path, int Year, unsigned Month, unsigned Day, int Hour, int Minute, int Second)
	{
		using namespace std::chrono;
		const sys_seconds Time = sys_days(year(Year) / month(Month) / day(Day)) + hours(Hour) + minutes(Minute) + seconds(Second);
		std::filesystem::last_write_time(Path, file_clock::from_sys(Time));
	}

	/** Presses "Choose library folder..." and picks this folder in the dialog. */
	void ChooseFolder(const std::filesystem::path& Folder)
	{
		ChooseFolder(ToFString(Folder));
	}

	void ChooseFolder(const FString& Folder)
	{
		Editor->AnswerFolderDialog(Folder);
		Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("Choose library folder..."));
		Editor->PumpFrame();
	}

	void ChooseLibrary()
	{
		ChooseFolder(Library);
	}

	/** Presses "Choose library folder..." and cancels the dialog. */
	void CancelFolderChoice()
	{
		Editor->CancelFolderDialog();
		Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("Choose library folder..."));
		Editor->PumpFrame();
	}

	TSharedPtr<SSearchBox> SearchBox() const
	{
		return Velquorin::TestKit::FindWidgetOfType<SSearchBox>(Window.ToSharedRef(), TEXT("SSearchBox"));
	}

	/** Types the whole search text, then waits past the pause the box waits for. */
	void Search(const FString& Text)
	{
		ASSERT_TRUE(SearchBox()->HostTypeText(FText::FromString(Text)));
		Editor->PumpFrame(0.3f);
	}

	/** What the read-only folder box shows: the folder, or its hint. */
	FString FolderBoxText() const
	{
		return Velquorin::TestKit::ReadText(Velquorin::TestKit::FindWidgetsOfType(Window.ToSharedRef(), TEXT("SEditableTextBox"))[0]);
	}

	/** The count line under the search box. */
	FString CountText() const
	{
		TArray<FString> Found;
		for (const FString& Text : Velquorin::TestKit::VisibleTexts(Window.ToSharedRef()))
		{
			if (Text.EndsWith(TEXT(" 3D files"), ESearchCase::CaseSensitive) || Text.Equals(TEXT("Choose a folder to scan"), ESearchCase::CaseSensitive))
			{
				Found.Add(Text);
			}
		}
		EXPECT_EQ(Found.Num(), 1);
		return Found.Num() > 0 ? Found[0] : FString();
	}

	/** The texts of every row of the list, top to bottom, as a user scrolling through it reads them. */
	TArray<FString> Rows() const
	{
		return Velquorin::TestKit::ReadAllRows(Window.ToSharedRef());
	}

	/** The texts of the rows in view, top to bottom. */
	TArray<FString> RowsInView() const
	{
		TArray<FString> Texts;
		for (const TSharedRef<SWidget>& Row : Velquorin::TestKit::FindRows(Window.ToSharedRef()))
		{
			Texts.Add(Velquorin::TestKit::ReadText(Row));
		}
		return Texts;
	}

	/** The rows shown highlighted as selected. */
	TArray<FString> HighlightedRows() const
	{
		TArray<FString> Texts;
		const FString Outline = Velquorin::TestKit::Outline(Window.ToSharedRef());
		TArray<FString> Lines;
		Outline.ParseIntoArrayLines(Lines);
		for (const FString& Line : Lines)
		{
			const FString Trimmed = Line.TrimStart();
			if (Trimmed.StartsWith(TEXT("* "), ESearchCase::CaseSensitive))
			{
				Texts.Add(Trimmed.RightChop(2));
			}
		}
		return Texts;
	}

	void ClickRow(const FString& Text)
	{
		Velquorin::TestKit::ClickRow(Window.ToSharedRef(), Text);
		Editor->PumpFrame();
	}

	TSharedPtr<FModelList> List() const
	{
		return Velquorin::TestKit::FindWidgetOfType<FModelList>(Window.ToSharedRef(), TEXT("SListView<"));
	}

	/** The records the list shows, in its order: each row selected in turn, as a user clicking down the list. */
	TArray<TSharedPtr<Velquorin::FModelFile>> ListedItems()
	{
		TArray<TSharedPtr<Velquorin::FModelFile>> Items;
		const int32 NumRows = Rows().Num();
		const TSharedPtr<FModelList> ModelList = List();
		for (int32 Index = 0; Index < NumRows; ++Index)
		{
			ModelList->SetScrollOffset((float)Index);
			Editor->PumpFrame();
			const TArray<TSharedRef<SWidget>> InView = Velquorin::TestKit::FindRows(Window.ToSharedRef());
			const int32 First = ModelList->HostGetFirstRowIndex();
			if (Index - First < 0 || Index - First >= InView.Num())
			{
				ADD_FAILURE() << "row " << Index << " is not in view";
				break;
			}
			Velquorin::TestKit::ClickRow(InView[Index - First]);
			Editor->PumpFrame();
			Items.Append(Selection());
		}
		return Items;
	}

	/** The list's selection, as the engine hands it to whoever reads it. */
	TArray<TSharedPtr<Velquorin::FModelFile>> Selection() const
	{
		return List()->GetSelectedItems();
	}

	/** Whether a visible text of the window reads exactly Text. */
	bool IsTextShown(const FString& Text) const
	{
		return Velquorin::TestKit::VisibleTexts(Window.ToSharedRef()).ContainsByPredicate([&Text](const FString& Shown)
		{
			return Shown.Equals(Text, ESearchCase::CaseSensitive);
		});
	}

	/**
	 * The settings both imports give their task: automated, synchronous, not saved by the importer,
	 * replacing nothing, the engine's choice of importer, and the task held strongly in the transient package.
	 * Only an FBX preview carries options: FBX settings that import the animations.
	 */
	static void ExpectAutomatedInPlaceTask(const UE::Host::FImportTaskRecord& Task, bool bFbxPreview = false)
	{
		EXPECT_TRUE(Task.bAutomated);
		EXPECT_FALSE(Task.bSave);
		EXPECT_FALSE(Task.bAsync);
		EXPECT_FALSE(Task.bReplaceExisting);
		EXPECT_FALSE(Task.bReplaceExistingSettings);
		EXPECT_FALSE(Task.bHasFactory);
		EXPECT_EQ(Task.bHasOptions, bFbxPreview);
		EXPECT_EQ(Task.bOptionsImportAnimations, bFbxPreview);
		EXPECT_TRUE(Task.bHeldStrongly);
		EXPECT_TRUE(Task.bInTransientPackage);
	}

	/** Preview imports waiting for the core ticker's next tick. */
	static int32 PendingPreviewImports()
	{
		int32 Count = 0;
		for (const FTSTicker::FHostTickerEntry& Entry : FTSTicker::GetCoreTicker().HostGetEntries())
		{
			Count += Entry.Name == TEXT("Velquorin.PreviewImport") ? 1 : 0;
		}
		return Count;
	}

	TSharedPtr<SWindow> Window;
	std::filesystem::path Library;
};
