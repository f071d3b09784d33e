/*
 * Covers the bottom bar of the window: choosing a destination and a category, importing the
 * selected model and reporting the outcome. A chosen disk folder is turned into a /Game path and
 * stored; the import checks that path again, empties the preview, and brings the file into a
 * subfolder named after it. What it made is then tagged with the category and saved, in that
 * order, so that the tag reaches the disk. Every outcome of the import ends in a modal result
 * window, which blocks until it is closed.
 */
#include "SVelquorinWindow.h"

#include "VelquorinAssetFolder.h"
#include "VelquorinModelFile.h"
#include "VelquorinPreviewAssets.h"

#include "AssetImportTask.h"
#include "AssetToolsModule.h"
#include "DesktopPlatformModule.h"
#include "Editor.h"
#include "Framework/Application/SlateApplication.h"
#include "IAssetTools.h"
#include "IDesktopPlatform.h"
#include "Misc/MessageDialog.h"
#include "Misc/Paths.h"
#include "ObjectTools.h"
#include "Styling/AppStyle.h"
#include "Subsystems/EditorAssetSubsystem.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SListView.h"

namespace Velquorin::Private
{
	// Used wherever the category pointer is null: in the drop-down rows, in the label and in the
	// tag written on import.
	const TCHAR* const DefaultCategory = TEXT("General");
}

TSharedRef<SWidget> SVelquorinWindow::BuildImportPanel()
{
	auto GenerateCategoryItem = [](TSharedPtr<FString> Item) -> TSharedRef<SWidget>
	{
		return SNew(STextBlock)
			.Text(FText::FromString(Item.IsValid() ? *Item : FString(Velquorin::Private::DefaultCategory)))
			.Margin(FMargin(6.0f));
	};
	// Bound as an attribute that Slate reads again as needed, so the label follows
	// SelectedCategory and the selection handler only has to store the pointer.
	auto GetSelectedCategoryText = [this]() -> FText
	{
		return FText::FromString(SelectedCategory.IsValid() ? *SelectedCategory : FString(Velquorin::Private::DefaultCategory));
	};

	return SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
		.Padding(FMargin(14.0f, 12.0f, 14.0f, 12.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(0.0f, 0.0f, 8.0f, 0.0f)
			[
				SNew(STextBlock)
				.Text(FText::FromString(TEXT("Import destination")))
			]
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				SNew(SBorder)
				.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
				.Padding(FMargin(8.0f, 6.0f, 8.0f, 6.0f))
				[
					SAssignNew(DestinationText, STextBlock)
					.Text(FText::FromString(DestinationPath))
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(8.0f, 0.0f, 8.0f, 0.0f)
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("Choose folder")))
				.OnClicked(this, &SVelquorinWindow::HandleChooseDestinationClicked)
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(12.0f, 0.0f, 12.0f, 0.0f)
			[
				SAssignNew(CategoryCombo, SComboBox<TSharedPtr<FString>>)
				.OptionsSource(&CategoryOptions)
				.OnSelectionChanged(this, &SVelquorinWindow::HandleCategorySelectionChanged)
				.OnGenerateWidget_Lambda(GenerateCategoryItem)
				[
					SNew(STextBlock)
					.Text_Lambda(GetSelectedCategoryText)
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(10.0f, 0.0f, 10.0f, 0.0f)
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("Import selected")))
				.OnClicked(this, &SVelquorinWindow::HandleImportSelectedClicked)
			]
		];
}

// Every early return leaves DestinationPath as it was; it is replaced only after the folder has
// passed all checks.
FReply SVelquorinWindow::HandleChooseDestinationClicked()
{
	IDesktopPlatform* DesktopPlatform = FDesktopPlatformModule::Get();
	if (!DesktopPlatform)
	{
		return FReply::Handled();
	}

	const void* ParentWindowHandle = FSlateApplication::Get().FindBestParentWindowHandleForDialogs(SharedThis(this), ESlateParentWindowSearchMethod::ActiveWindow);

	FString ChosenFolder;
	if (!DesktopPlatform->OpenDirectoryDialog(ParentWindowHandle, TEXT("Choose an Unreal project content folder"), FPaths::ProjectContentDir(), ChosenFolder))
	{
		return FReply::Handled();
	}

	// Both paths made full, so ".." in the chosen one is resolved before the prefix test and cannot climb out of Content.
	FString Content = FPaths::ConvertRelativePathToFull(FPaths::ProjectContentDir());
	FString Chosen = FPaths::ConvertRelativePathToFull(ChosenFolder);
	// Normalising strips a trailing slash, so the prefix built below ends in exactly one.
	FPaths::NormalizeDirectoryName(Content);
	FPaths::NormalizeDirectoryName(Chosen);

	// The slash keeps siblings out: "D:/P/ContentOld" starts with "D:/P/Content" but not with
	// "D:/P/Content/".
	const FString ContentPrefix = Content + TEXT("/");
	FString ChosenPath;
	// The Content folder itself lacks the trailing slash and would fail the prefix test, so it is
	// matched on its own. Case is ignored in both tests.
	if (Chosen.Equals(Content, ESearchCase::IgnoreCase))
	{
		ChosenPath = TEXT("/Game");
	}
	else if (Chosen.StartsWith(ContentPrefix, ESearchCase::IgnoreCase))
	{
		// With the 13-character prefix "D:/P/Content/", the folder "D:/P/Content/Models/Trees"
		// leaves "Models/Trees" and becomes "/Game/Models/Trees".
		FString RelativeFolder = Chosen.RightChop(ContentPrefix.Len());
		RelativeFolder.ReplaceCharInline(TEXT('\\'), TEXT('/'), ESearchCase::CaseSensitive);
		ChosenPath = FString(TEXT("/Game/")) + RelativeFolder;
	}
	else
	{
		FMessageDialog::Open(EAppMsgType::Ok, FText::FromString(TEXT("Choose a folder inside this project's Content directory.")));
		return FReply::Handled();
	}

	// Tested on the converted path, because the preview folders are recognised by package path and
	// not by disk path.
	if (Velquorin::IsInPreviewPackagePath(ChosenPath))
	{
		FMessageDialog::Open(EAppMsgType::Ok, FText::FromString(TEXT("Choose a folder outside VelquorinPreview and __VelquorinPreview. Those folders hold the library's temporary previews and are emptied when the library window closes and when the editor exits or starts, so assets imported there would be deleted.")));
		return FReply::Handled();
	}

	DestinationPath = ChosenPath;
	DestinationText->SetText(FText::FromString(DestinationPath));
	return FReply::Handled();
}

void SVelquorinWindow::HandleCategorySelectionChanged(TSharedPtr<FString> NewSelection, ESelectInfo::Type)
{
	SelectedCategory = NewSelection;
}

// Runs start to finish on the calling thread: check the input, empty the preview, refuse an
// occupied folder, import, gather, tag, save, report. The early exits before the reset leave the
// preview untouched.
FReply SVelquorinWindow::HandleImportSelectedClicked()
{
	// The list allows a single selection, so the first entry is the whole selection.
	const TArray<TSharedPtr<Velquorin::FModelFile>> Selected = ListView->GetSelectedItems();
	if (Selected.Num() == 0)
	{
		ShowImportResultWindow(TEXT("Select a 3D file to import."));
		return FReply::Handled();
	}

	const FString Dest = DestinationPath;
	// The slash in the second test rejects roots that merely begin alike, such as "/GameX".
	if (!Dest.Equals(TEXT("/Game"), ESearchCase::IgnoreCase) && !Dest.StartsWith(TEXT("/Game/"), ESearchCase::IgnoreCase))
	{
		ShowImportResultWindow(TEXT("Choose a destination inside /Game, for example /Game/Models."));
		return FReply::Handled();
	}
	if (Velquorin::IsInPreviewPackagePath(Dest))
	{
		ShowImportResultWindow(TEXT("Choose a destination outside /Game/VelquorinPreview and /Game/__VelquorinPreview. Those folders hold the library's temporary previews and are emptied when the library window closes and when the editor exits or starts, so assets imported there would be deleted."));
		return FReply::Handled();
	}

	// The sanitised name has no '/' or '.', so the model's folder is always one level below the destination.
	const FString Source = Selected[0]->FilePath;
	// The extension is dropped, so Chair.fbx and Chair.obj share one folder: with the destination
	// /Game/Models both go to /Game/Models/Chair, and the second is refused below while the first
	// one's assets are there.
	const FString Name = ObjectTools::SanitizeObjectName(FPaths::GetBaseFilename(Source));
	FString Target = FPaths::Combine(Dest, Name);
	Target.ReplaceCharInline(TEXT('\\'), TEXT('/'), ESearchCase::CaseSensitive);

	// No temporary preview asset stays loaded during the import, and a preview request still waiting is dropped.
	bPreviewEnabled = false;
	// The reset clears the statistics, so both ways out from here refresh the details panel, which
	// may still show the old counts.
	ResetPreview(false, true);
	const TCHAR* const PreviewOffText = TEXT("Preview is off. Click Preview Asset to load the selected model.");

	// The import never replaces, and with a folder already holding the assets the engine's importers either skip the
	// file without a word or rebuild some of the user's assets in place. So an occupied folder is left alone and said so.
	if (Velquorin::FolderHoldsAssets(Target))
	{
		PreviewStatusText = PreviewOffText;
		RefreshDetailsPanel(SelectedItem);
		ShowImportResultWindow(FString::Printf(TEXT("A model of this name is already imported into %s. Nothing was imported and nothing was replaced. To import this file, delete or move the assets in that folder, or choose another destination."), *Target));
		return FReply::Handled();
	}

	// The strong pointer keeps the task from being garbage collected while the import runs and
	// while its results are read.
	TStrongObjectPtr<UAssetImportTask> Task(NewObject<UAssetImportTask>(GetTransientPackage()));
	Task->Filename = Source;
	Task->DestinationPath = Target;
	// Automated mode keeps the importers from opening their option dialogs.
	Task->bAutomated = true;
	// Saving is left to the end of this method, after the category tag has been set.
	Task->bSave = false;
	// The import has to be finished when ImportAssetTasks returns, because the task's objects are
	// read right after it.
	Task->bAsync = false;
	Task->bReplaceExisting = false;
	Task->bReplaceExistingSettings = false;

	FAssetToolsModule::GetModule().Get().ImportAssetTasks({ Task.Get() });

	PreviewStatusText = PreviewOffText;

	TArray<UObject*> Valid;
	for (UObject* Object : Task->GetObjects())
	{
		// Drops null entries and objects already marked for destruction, which must not be tagged
		// or saved.
		if (IsValid(Object))
		{
			Valid.Add(Object);
		}
	}
	// The FBX factory returns only its meshes; the materials, textures and skeleton it made beside them in the
	// model's folder, empty before this import, are as much the user's model and are tagged and saved with them.
	if (Valid.Num() > 0)
	{
		// Skipped when the import returned nothing, so that case keeps a count of 0 and is
		// reported as a failure.
		Velquorin::AppendAssetsInFolder(Target, Valid);
	}
	// Counted after the folder's other assets were added, so the report includes them and not just
	// what the importer returned.
	const int32 NumValid = Valid.Num();

	// Without the editor nothing can be tagged or saved, and the report must not read as a plain success.
	const FString Category = SelectedCategory.IsValid() ? *SelectedCategory : FString(Velquorin::Private::DefaultCategory);
	// Starts as false so that a missing editor or subsystem also yields the "saving failed"
	// message.
	bool bSaved = false;
	if (GEditor)
	{
		if (UEditorAssetSubsystem* EditorAssetSubsystem = GEditor->GetEditorSubsystem<UEditorAssetSubsystem>())
		{
			for (UObject* Object : Valid)
			{
				EditorAssetSubsystem->SetMetadataTag(Object, FName(TEXT("VelquorinCategory")), Category);
			}
			// With nothing imported the save call is skipped. The true argument limits saving to
			// packages with unsaved changes.
			bSaved = NumValid == 0 || EditorAssetSubsystem->SaveLoadedAssets(Valid, true);
		}
	}

	FString Message;
	if (NumValid > 0)
	{
		// A failed save does not undo the import: the assets stay loaded in the editor, and the
		// message says both.
		const TCHAR* SaveFailedSuffix = bSaved ? TEXT("") : TEXT(" Assets imported, but saving failed; check source control and disk permissions.");
		Message = FString::Printf(TEXT("Imported %d asset(s) into %s with category %s.%s"), NumValid, *Target, *Category, SaveFailedSuffix);
	}
	else
	{
		Message = TEXT("Unreal could not import this file. Check that an importer for its format is enabled.");
	}

	// Refreshed before the report, because the modal window holds this method up until the user
	// closes it.
	RefreshDetailsPanel(SelectedItem);
	ShowImportResultWindow(Message);
	return FReply::Handled();
}

void SVelquorinWindow::ShowImportResultWindow(const FString& Message)
{
	const TSharedRef<SWindow> ResultWindow = SNew(SWindow)
		.Title(FText::FromString(TEXT("Import result")))
		.SizingRule(ESizingRule::Autosized)
		.SupportsMaximize(false)
		.SupportsMinimize(false)
		.IsTopmostWindow(true)
		.FocusWhenFirstShown(true);

	// Only a weak pointer: the button lives inside the window it closes.
	const TWeakPtr<SWindow> WeakResultWindow = ResultWindow;
	ResultWindow->SetContent(
		SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
		.Padding(20.0f)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			.Padding(0.0f, 0.0f, 0.0f, 18.0f)
			[
				SNew(STextBlock)
				.Text(FText::FromString(Message))
				.AutoWrapText(true)
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			.HAlign(HAlign_Right)
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("OK")))
				.OnClicked_Lambda([WeakResultWindow]()
				{
					// Pin gives null once the window is gone, and the click then does nothing.
					if (const TSharedPtr<SWindow> PinnedWindow = WeakResultWindow.Pin())
					{
						PinnedWindow->RequestDestroyWindow();
					}
					return FReply::Handled();
				})
			]
		]);

	// Runs a nested loop until the window closes, with the library window as its parent; false
	// marks it as an ordinary dialog and not a slow-task window.
	FSlateApplication::Get().AddModalWindow(ResultWindow, AsShared(), false);
}
