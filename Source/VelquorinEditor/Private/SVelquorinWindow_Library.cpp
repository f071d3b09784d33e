/*
 * Finds the model files of a folder and lets the user search and select them. A scan fills
 * AllItems with sorted records; FilteredItems holds the ones to list, shares those records, and is
 * what the list widget reads directly. Any change to FilteredItems therefore has to be followed by
 * a list refresh and a new count. Selecting a row empties the preview first, then shows the
 * details and, if the preview is on, queues a new one.
 */
#include "SVelquorinWindow.h"

#include "VelquorinModelFile.h"

#include "DesktopPlatformModule.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/FileManager.h"
#include "IDesktopPlatform.h"
#include "Misc/Paths.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STableRow.h"

// Has to run before the other methods here, which use the path box, count text and list it stores
// without checking them.
TSharedRef<SWidget> SVelquorinWindow::BuildLibraryPanel()
{
	return SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
		.Padding(12.0f)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(0.0f, 0.0f, 0.0f, 9.0f)
			[
				SNew(STextBlock)
				.Text(FText::FromString(TEXT("BROWSE LIBRARY")))
				.Font(FAppStyle::Get().GetFontStyle(TEXT("SmallFont")))
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(0.0f, 0.0f, 0.0f, 8.0f)
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("Choose library folder...")))
				.OnClicked(this, &SVelquorinWindow::HandleChooseLibraryFolderClicked)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(0.0f, 0.0f, 0.0f, 8.0f)
			[
				SAssignNew(LibraryPathBox, SEditableTextBox)
				.IsReadOnly(true)
				.HintText(FText::FromString(TEXT("No library selected")))
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(0.0f, 0.0f, 0.0f, 8.0f)
			[
				SNew(SSearchBox)
				.HintText(FText::FromString(TEXT("Search models")))
				.OnTextChanged(this, &SVelquorinWindow::HandleSearchTextChanged)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(2.0f, 0.0f, 0.0f, 6.0f)
			[
				SAssignNew(CountText, STextBlock)
				.Text(FText::FromString(TEXT("Choose a folder to scan")))
			]
			+ SVerticalBox::Slot()
			.FillHeight(1.0f)
			[
				SAssignNew(ListView, SListView<TSharedPtr<Velquorin::FModelFile>>)
				.ListItemsSource(&FilteredItems)
				.SelectionMode(ESelectionMode::Single)
				.OnGenerateRow(this, &SVelquorinWindow::GenerateModelRow)
				.OnSelectionChanged(this, &SVelquorinWindow::HandleSelectionChanged)
			]
		];
}

FReply SVelquorinWindow::HandleChooseLibraryFolderClicked()
{
	IDesktopPlatform* DesktopPlatform = FDesktopPlatformModule::Get();
	if (!DesktopPlatform)
	{
		return FReply::Handled();
	}

	// Reopens at the current library folder; before the first choice it starts at the project
	// folder.
	const FString DefaultPath = LibraryFolder.IsEmpty() ? FPaths::ProjectDir() : LibraryFolder;
	const void* ParentWindowHandle = FSlateApplication::Get().FindBestParentWindowHandleForDialogs(SharedThis(this), ESlateParentWindowSearchMethod::ActiveWindow);

	FString ChosenFolder;
	if (!DesktopPlatform->OpenDirectoryDialog(ParentWindowHandle, TEXT("Choose your 3D asset library"), DefaultPath, ChosenFolder))
	{
		return FReply::Handled();
	}

	// Stored before the scan, which takes its folder from this member.
	LibraryFolder = MoveTemp(ChosenFolder);
	LibraryPathBox->SetText(FText::FromString(LibraryFolder));
	ScanLibraryFolder();
	return FReply::Handled();
}

void SVelquorinWindow::ScanLibraryFolder()
{
	AllItems.Empty();
	FilteredItems.Empty();

	IFileManager& FileManager = IFileManager::Get();
	TArray<FString> FoundPaths;
	// The flags ask for files but not directories, and keep results already in the array, which is
	// empty here.
	FileManager.FindFilesRecursive(FoundPaths, *LibraryFolder, TEXT("*.*"), true, false, false);

	// At most one record per path; the slack goes with the next scan.
	AllItems.Reserve(FoundPaths.Num());
	for (FString& FoundPath : FoundPaths)
	{
		// Lower-cased where it lies: no second string per path.
		FString Extension = FPaths::GetExtension(FoundPath);
		Extension.ToLowerInline();
		// Tested in lower case, so "Chair.FBX" is looked up, stored and later shown as "fbx".
		if (!Velquorin::IsSupportedModelExtension(Extension))
		{
			continue;
		}

		// Size and time stamp are asked only for listed files; they are kept as the file manager gives them.
		TSharedPtr<Velquorin::FModelFile> Item = MakeShared<Velquorin::FModelFile>();
		// The path is moved out of the array here, so the lines below must read Item->FilePath and
		// not FoundPath.
		Item->FilePath = MoveTemp(FoundPath);
		Item->FileName = FPaths::GetCleanFilename(Item->FilePath);
		Item->Extension = MoveTemp(Extension);
		Item->FileSizeBytes = FileManager.FileSize(*Item->FilePath);
		Item->ModifiedTime = FileManager.GetTimeStamp(*Item->FilePath);
		AllItems.Add(MoveTemp(Item));
	}

	// Sorting the full list once is enough, because every search copies from it in order.
	AllItems.Sort(&Velquorin::CompareModelFilesByName);

	// A scan lists every file found, whatever the search box holds.
	FilteredItems = AllItems;

	ListView->RequestListRefresh();
	UpdateCountText();
	RefreshDetailsPanel(nullptr);
}

// Always filters AllItems and not the previous result, so shortening the text brings models back.
void SVelquorinWindow::HandleSearchTextChanged(const FText& InSearchText)
{
	FilteredItems.Empty();

	const FString& Query = InSearchText.ToString();
	for (const TSharedPtr<Velquorin::FModelFile>& Item : AllItems)
	{
		// An empty query lists everything. The file name keeps its extension, so "chair", "fbx"
		// and ".fbx" each find Chair.fbx.
		if (Query.IsEmpty()
			|| Item->FileName.Find(Query, ESearchCase::IgnoreCase, ESearchDir::FromStart) != INDEX_NONE
			|| Item->Extension.Find(Query, ESearchCase::IgnoreCase, ESearchDir::FromStart) != INDEX_NONE)
		{
			FilteredItems.Add(Item);
		}
	}

	ListView->RequestListRefresh();
	UpdateCountText();
	RefreshDetailsPanel(nullptr);
}

// Reads both arrays as they stand, so it must follow the filling: 3 matches among 40 files read "3
// of 40 3D files".
void SVelquorinWindow::UpdateCountText()
{
	CountText->SetText(FText::Format(FText::FromString(TEXT("{0} of {1} 3D files")),
		FText::AsNumber(FilteredItems.Num()), FText::AsNumber(AllItems.Num())));
}

TSharedRef<ITableRow> SVelquorinWindow::GenerateModelRow(TSharedPtr<Velquorin::FModelFile> InItem, const TSharedRef<STableViewBase>& InOwnerTable)
{
	// The item is used without a null check, because the list holds only records the scan created.
	return SNew(STableRow<TSharedPtr<Velquorin::FModelFile>>, InOwnerTable)
		.Padding(FMargin(6.0f, 4.0f, 6.0f, 4.0f))
		[
			SNew(STextBlock)
			.Text(FText::FromString(InItem->FileName))
		];
}

// The reset comes first so that a request still waiting for the previous model is dropped before
// the new one is made.
void SVelquorinWindow::HandleSelectionChanged(TSharedPtr<Velquorin::FModelFile> InItem, ESelectInfo::Type)
{
	// A change of selection never switches the preview on or off.
	ResetPreview(false, true);
	SelectedItem = InItem;
	RefreshDetailsPanel(InItem);

	// A null item means the selection was cleared: the details show their prompt and no preview is
	// requested.
	if (!InItem.IsValid())
	{
		return;
	}

	if (bPreviewEnabled)
	{
		// Set after the reset and before the request, which only queues the import for a later
		// tick, so the text can show while the file waits.
		PreviewStatusText = FString::Printf(TEXT("Loading %s..."), *InItem->FileName);
		RequestPreview(InItem);
	}
	else
	{
		PreviewStatusText = TEXT("Preview is off. Click Preview Asset to load this model.");
	}
}
