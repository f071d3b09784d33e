/*
 * Fills the details box with the facts of one model. File facts come from the record the folder
 * scan made, while the counts come from the window's preview statistics and give way to a hint
 * until a preview has been counted. The content is rebuilt as a whole on each call, so callers
 * call again after either source changes.
 */
#include "SVelquorinWindow.h"

#include "VelquorinModelFile.h"

#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

void SVelquorinWindow::RefreshDetailsPanel(const TSharedPtr<Velquorin::FModelFile>& Model)
{
	// Without the box there is nothing to fill, so a call made before the pane exists does
	// nothing.
	if (!DetailsBox.IsValid())
	{
		return;
	}

	if (!Model.IsValid())
	{
		DetailsBox->SetContent(SNew(STextBlock).Text(FText::FromString(TEXT("Select a model to see its details."))));
		return;
	}

	// The flag, not a zero count, decides: a counted 0 shows as "0", an uncounted one as this
	// hint.
	const FString NoStats = TEXT("Enable preview to calculate");
	const FString MeshText = bHasPreviewStats ? FText::AsNumber(MeshCount).ToString() : NoStats;
	const FString MaterialText = bHasPreviewStats ? FText::AsNumber(MaterialCount).ToString() : NoStats;
	const FString VertexText = bHasPreviewStats ? FText::AsNumber(VertexCount).ToString() : NoStats;
	const FString FaceText = bHasPreviewStats ? FText::AsNumber(FaceCount).ToString() : NoStats;
	// The scan stored the file manager's time stamp, which is UTC; it is shown as it is.
	const FString ModifiedText = Model->ModifiedTime.GetTicks() == 0 ? FString(TEXT("Unavailable")) : Model->ModifiedTime.ToString(TEXT("%Y-%m-%d %H:%M"));
	const FString SizeText = Velquorin::FormatFileSize(Model->FileSizeBytes);

	const TSharedRef<SVerticalBox> Lines = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 12.0f)
		[
			SNew(STextBlock)
			.Text(FText::FromString(Model->FileName))
			.Font(FAppStyle::Get().GetFontStyle(TEXT("HeadingExtraSmall")))
		];

	// Value is a reference, so each string must outlive the loop below; the locals above and the
	// model's own fields do.
	struct FDetailLine
	{
		const TCHAR* Pattern;
		const FString& Value;
	};
	// Array order is display order. The source path must stay last, because the loop picks the
	// wrapping line by its position.
	const FDetailLine DetailLines[] = {
		{ TEXT("Format: .{0}"), Model->Extension },
		{ TEXT("File size: {0}"), SizeText },
		{ TEXT("Meshes: {0}"), MeshText },
		{ TEXT("Materials: {0}"), MaterialText },
		{ TEXT("Vertices: {0}"), VertexText },
		{ TEXT("Faces: {0}"), FaceText },
		{ TEXT("Modified: {0}"), ModifiedText },
		{ TEXT("Source: {0}"), Model->FilePath },
	};
	for (const FDetailLine& Line : DetailLines)
	{
		// Only the source line, a full path, wraps.
		const bool bIsSourceLine = &Line == &DetailLines[UE_ARRAY_COUNT(DetailLines) - 1];
		// The value goes in as a format argument, so braces in a file path are shown as they are
		// and not read as placeholders.
		Lines->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 4.0f)
		[
			SNew(STextBlock)
			.Text(FText::Format(FText::FromString(Line.Pattern), FText::FromString(Line.Value)))
			.AutoWrapText(bIsSourceLine)
		];
	}

	DetailsBox->SetContent(Lines);
}
