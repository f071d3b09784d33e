#pragma once

#include <filesystem>
#include <string>

#include "LibraryPanelTest.h"

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "HostEngine.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/SWindow.h"

/**
 * The library window with the steps a user takes in its import panel: choosing the destination and
 * the category, pressing "Import selected" and reading the "Import result" window that follows.
 */
class FImportPanelTest : public FLibraryPanelTest
{
protected:
	using FCategoryCombo = SComboBox<TSharedPtr<FString>>;

	/** The project's Content folder as the engine names it, with its trailing "/". */
	static FString ContentDir()
	{
		return FPaths::ProjectContentDir();
	}

	/** Presses "Choose folder" and picks this folder in the dialog. */
	void ChooseDestination(const FString& Folder)
	{
		Editor->AnswerFolderDialog(Folder);
		Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("Choose folder"));
		Editor->PumpFrame();
	}

	/** What the destination box shows: the text right after "Import destination". */
	FString DestinationShown() const
	{
		const TArray<FString> Texts = Velquorin::TestKit::VisibleTexts(Window.ToSharedRef());
		const int32 Label = Texts.IndexOfByKey(TEXT("Import destination"));
		EXPECT_NE(Label, INDEX_NONE);
		return Label != INDEX_NONE && Texts.IsValidIndex(Label + 1) ? Texts[Label + 1] : FString();
	}

	TSharedPtr<FCategoryCombo> CategoryCombo() const
	{
		return Velquorin::TestKit::FindWidgetOfType<FCategoryCombo>(Window.ToSharedRef(), TEXT("SComboBox<TSharedPtr<FString>>"));
	}

	/** The category the combo's face shows. */
	FString CategoryShown() const
	{
		return Velquorin::TestKit::ReadText(CategoryCombo().ToSharedRef());
	}

	/** Opens the category menu and clicks the entry that reads Category. */
	void ChooseCategory(const FString& Category)
	{
		const TSharedPtr<FCategoryCombo> Combo = CategoryCombo();
		const TArray<TSharedRef<SWidget>> Items = Combo->HostOpenMenu();
		for (int32 Index = 0; Index < Items.Num(); ++Index)
		{
			if (Velquorin::TestKit::ReadText(Items[Index]).Equals(Category, ESearchCase::CaseSensitive))
			{
				Combo->HostChooseOption(Index);
				Editor->PumpFrame();
				return;
			}
		}
		ADD_FAILURE() << "no category " << TCHAR_TO_UTF8(*Category);
	}

	/** Presses "Import selected", reads the result window it opens, clicks its "OK" and returns the message shown. */
	FString ImportSelected()
	{
		FString Message;
		Editor->AnswerModalWindow([&Message](const TSharedRef<SWindow>& ResultWindow)
		{
			const TArray<FString> Texts = Velquorin::TestKit::VisibleTexts(ResultWindow->GetContent());
			Message = Texts.Num() > 0 ? Texts[0] : FString();
			Velquorin::TestKit::ClickButton(ResultWindow, TEXT("OK"));
		});
		const int32 ReportsBefore = Editor->GetModalWindows().Num();
		Velquorin::TestKit::ClickButton(Window.ToSharedRef(), TEXT("Import selected"));
		EXPECT_EQ(Editor->GetModalWindows().Num(), ReportsBefore + 1) << "every press ends in one result window";
		Editor->PumpFrame();
		return Message;
	}

	/** Writes a model file into the library and makes its import yield what Script adds. */
	FString MakeModel(const std::string& RelativePath, TFunction<void(UE::Host::FImportBuilder&)> Script)
	{
		WriteFile(Library / RelativePath);
		const FString Path = ToFString(Library) + TEXT("/") + FString(UTF8_TO_TCHAR(RelativePath.c_str()));
		UE::Host::ScriptImport(Path, MoveTemp(Script));
		return Path;
	}

	/** The file a package is saved to. */
	static std::filesystem::path PackageFile(const FString& PackageName)
	{
		FString Filename;
		EXPECT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(PackageName, Filename, FPackageName::GetAssetPackageExtension()));
		return std::filesystem::path(TCHAR_TO_UTF8(*Filename));
	}
};
