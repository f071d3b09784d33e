/*
 * Checks the text of file sizes and the details area that follows the selection in the library
 * list. The panel tests write model files with a fixed size and time, scan the library folder,
 * click a row and compare the visible lines by position. The last test swaps the global file
 * manager during the scan to make time stamps unreadable. Files must be written before
 * ChooseLibrary, since the scan is what lists them.
 */
#include "LibraryPanelTest.h"

#include <utime.h>

#include "HAL/FileManager.h"
#include "Styling/AppStyle.h"
#include "VelquorinModelFile.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

using namespace Velquorin::TestKit;

TEST(FileSizeText, BytesKilobytesMegabytesGigabytes)
{
	struct FCase
	{
		int64 Bytes;
		const TCHAR* Text;
	};
	// Each unit starts exactly at its power of 1024. Just below it the smaller unit stays and
	// rounds up: 1048575 / 1024 is 1023.999, shown as "1024.0 KB". KB has one decimal, MB and GB
	// have two, and negative sizes stay in bytes however large, as -4096 shows.
	const FCase Cases[] = {
		{ 0, TEXT("0 bytes") },
		{ 1023, TEXT("1023 bytes") },
		{ 1024, TEXT("1.0 KB") },
		{ 1048575, TEXT("1024.0 KB") },
		{ 1048576, TEXT("1.00 MB") },
		{ 1073741823, TEXT("1024.00 MB") },
		{ 1073741824, TEXT("1.00 GB") },
		{ 5368709120LL, TEXT("5.00 GB") },
		{ -1, TEXT("-1 bytes") },
		{ -4096, TEXT("-4096 bytes") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Bytes);
		// FString's == ignores case, so the unit's spelling is compared with Equals.
		EXPECT_TRUE(Velquorin::FormatFileSize(Case.Bytes).Equals(Case.Text, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Velquorin::FormatFileSize(Case.Bytes));
	}
}

class DetailsPanel : public FLibraryPanelTest
{
protected:
	/** The texts shown in the details area, in order. */
	TArray<FString> DetailTexts() const
	{
		const TArray<TSharedRef<SWidget>> Boxes = FindWidgetsOfType(Window.ToSharedRef(), TEXT("SBox"));
		for (const TSharedRef<SWidget>& Box : Boxes)
		{
			const TArray<FString> Texts = VisibleTexts(Box);
			// The area has no name to search for, so it is recognised by its content: either the
			// prompt alone or the nine lines of a selected model. Adding or removing a detail line
			// means changing this 9.
			if (Texts.Num() > 0 && (Texts[0] == TEXT("Select a model to see its details.") || Texts.Num() == 9))
			{
				return Texts;
			}
		}
		// No box matches before the first scan, which the tests read as an empty area.
		return {};
	}

	/** Writes a model file whose modification time is the given UTC time. */
	void WriteModel(const std::string& Name, size_t Bytes, time_t UtcSeconds)
	{
		const std::filesystem::path Path = Library / Name;
		WriteFile(Path, std::string(Bytes, 'm'));
		// Sets access and modification time alike, in whole seconds since 1970 UTC. It must follow
		// the write, which would set the time to now.
		utimbuf Times{ UtcSeconds, UtcSeconds };
		ASSERT_EQ(utime(Path.c_str(), &Times), 0);
	}

};

TEST_F(DetailsPanel, StartsEmptyThenPromptsAfterAScan)
{
	EXPECT_TRUE(DetailTexts().IsEmpty());
	WriteModel("Chair.fbx", 10, 0);
	ChooseLibrary();
	const TArray<FString> Texts = DetailTexts();
	ASSERT_EQ(Texts.Num(), 1);
	EXPECT_EQ(Texts[0], TEXT("Select a model to see its details."));
}

TEST_F(DetailsPanel, SelectedModelShowsItsFacts)
{
	// 2026-03-04 05:06:59 UTC: the minute is shown, the seconds are not.
	WriteModel("Sub/Arm Chair.FBX", 1536, 1772600819);
	// The name keeps its case while the format is lowered from .FBX to .fbx, and 1536 / 1024 gives
	// 1.5 KB.
	ChooseLibrary();
	ClickRow(TEXT("Arm Chair.FBX"));

	const FString Source = ToFString(Library) + TEXT("/Sub/Arm Chair.FBX");
	const TArray<FString> Expected = {
		TEXT("Arm Chair.FBX"),
		TEXT("Format: .fbx"),
		TEXT("File size: 1.5 KB"),
		TEXT("Meshes: Enable preview to calculate"),
		TEXT("Materials: Enable preview to calculate"),
		TEXT("Vertices: Enable preview to calculate"),
		TEXT("Faces: Enable preview to calculate"),
		TEXT("Modified: 2026-03-04 05:06"),
		FString(TEXT("Source: ")) + Source,
	};
	const TArray<FString> Texts = DetailTexts();
	ASSERT_EQ(Texts.Num(), Expected.Num());
	for (int32 Index = 0; Index < Expected.Num(); ++Index)
	{
		EXPECT_TRUE(Texts[Index].Equals(Expected[Index], ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Texts[Index]);
	}

	// Only the heading has a font of its own, and only the source line wraps.
	const TArray<TSharedRef<SWidget>> Lines = FindWidgets(Window.ToSharedRef(), [](const TSharedRef<SWidget>& Widget)
	{
		return Widget->GetTypeAsString() == TEXT("STextBlock") && (ReadText(Widget) == TEXT("Arm Chair.FBX") || ReadText(Widget).StartsWith(TEXT("Source: ")));
	});
	// The file name may also match elsewhere in the window, such as in the list row, so the
	// heading and source line are taken from the end.
	ASSERT_GE(Lines.Num(), 2);
	const TSharedRef<STextBlock> Heading = StaticCastSharedRef<STextBlock>(Lines[Lines.Num() - 2]);
	const TSharedRef<STextBlock> SourceLine = StaticCastSharedRef<STextBlock>(Lines.Last());
	EXPECT_EQ(Heading->GetFont(), FAppStyle::Get().GetFontStyle(TEXT("HeadingExtraSmall")));
	EXPECT_FALSE(Heading->HostGetAutoWrapText());
	EXPECT_TRUE(SourceLine->HostGetAutoWrapText());
	EXPECT_FALSE(SourceLine->HostHasFont());
}

namespace
{
	/** The disk, except that one file's time stamp cannot be read. */
	class FUnreadableTimeStamps : public IFileManager
	{
	public:
		// Keeps only a reference, so the wrapped manager must outlive this object.
		explicit FUnreadableTimeStamps(IFileManager& InDisk)
			: Disk(InDisk)
		{
		}

		virtual void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories,
			bool bClearFileNames = true) override
		{
			Disk.FindFilesRecursive(FileNames, StartDirectory, Filename, Files, Directories, bClearFileNames);
		}
		virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override
		{
			Disk.FindFiles(FileNames, Filename, Files, Directories);
		}
		virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr) override
		{
			Disk.FindFiles(FoundFiles, Directory, FileExtension);
		}
		virtual int64 FileSize(const TCHAR* Filename) override
		{
			return Disk.FileSize(Filename);
		}
		virtual FDateTime GetTimeStamp(const TCHAR*) override
		{
			// MinValue is the engine's answer for a time it cannot read; the file name plays no
			// part.
			return FDateTime::MinValue();
		}
		virtual bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false) override
		{
			return Disk.DeleteDirectory(Path, RequireExists, Tree);
		}
		virtual bool DirectoryExists(const TCHAR* InDirectory) override
		{
			return Disk.DirectoryExists(InDirectory);
		}
		virtual bool FileExists(const TCHAR* Filename) override
		{
			return Disk.FileExists(Filename);
		}
		virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false) override
		{
			return Disk.MakeDirectory(Path, Tree);
		}
		virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false) override
		{
			return Disk.Delete(Filename, RequireExists, EvenReadOnly, Quiet);
		}

	private:
		IFileManager& Disk;
	};
}

TEST_F(DetailsPanel, AnUnreadableTimeStampShowsUnavailable)
{
	WriteModel("Chair.fbx", 10, 1772600819);
	// Wraps the current manager before the swap, so forwarded calls reach the disk and not this
	// object again.
	FUnreadableTimeStamps FileManager(IFileManager::Get());
	IFileManager::HostSetFileManager(&FileManager);
	ChooseLibrary();
	// Restored before the click and before the local object dies. The file's real time is readable
	// again here, so the line below must come from what the scan stored.
	IFileManager::HostSetFileManager(nullptr);

	ClickRow(TEXT("Chair.fbx"));
	const TArray<FString> Texts = DetailTexts();
	ASSERT_EQ(Texts.Num(), 9);
	// Index 7 follows the name, format, size and four preview counts.
	EXPECT_EQ(Texts[7], TEXT("Modified: Unavailable"));
}
