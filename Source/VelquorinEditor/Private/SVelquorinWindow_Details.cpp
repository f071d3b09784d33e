#include "SVelquorinWindow.h"

#include "VelquorinModelFile.h"

#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace Velquorin::Private
{
	FText FormatDetailLine(const TCHAR* Pattern, const FString& Value)
	{
		return FText::Format(FText::FromString(Pattern), FText::FromString(Value));
	}
}

void SVelquorinWindow::RefreshDetailsPanel(const TSharedPtr<Velquorin::FModelFile>& Model)
{
	if (!DetailsBox.IsValid())
	{
		return;
	}

	if (!Model.IsValid())
	{
		DetailsBox->SetContent(SNew(STextBlock).Text(FText::FromString(TEXT("Select a model to see its details."))));
		return;
	}

	const FString NoStats = TEXT("Enable preview to calculate");
	const FString MeshText = bHasPreviewStats ? FText::AsNumber(MeshCount).ToString() : NoStats;
	const FString MaterialText = bHasPreviewStats ? FText::AsNumber(MaterialCount).ToString() : NoStats;
	const FString VertexText = bHasPreviewStats ? FText::AsNumber(VertexCount).ToString() : NoStats;
	const FString FaceText = bHasPreviewStats ? FText::AsNumber(FaceCount).ToString() : NoStats;
	// The scan stored the file manager's time stamp, which is UTC; it is shown as it is.
	const FString ModifiedText = Model->ModifiedTime.GetTicks() == 0 ? FString(TEXT("Unavailable")) : Model->ModifiedTime.ToString(TEXT("%Y-%m-%d %H:%M"));
	const FString SizeText = Velquorin::FormatFileSize(Model->FileSizeBytes);

	const FMargin LinePadding(0.0f, 4.0f);

	DetailsBox->SetContent(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 12.0f)
		[
			SNew(STextBlock)
			.Text(FText::FromString(Model->FileName))
			.Font(FAppStyle::Get().GetFontStyle(TEXT("HeadingExtraSmall")))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(LinePadding)
		[
			SNew(STextBlock).Text(Velquorin::Private::FormatDetailLine(TEXT("Format: .{0}"), Model->Extension))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(LinePadding)
		[
			SNew(STextBlock).Text(Velquorin::Private::FormatDetailLine(TEXT("File size: {0}"), SizeText))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(LinePadding)
		[
			SNew(STextBlock).Text(Velquorin::Private::FormatDetailLine(TEXT("Meshes: {0}"), MeshText))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(LinePadding)
		[
			SNew(STextBlock).Text(Velquorin::Private::FormatDetailLine(TEXT("Materials: {0}"), MaterialText))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(LinePadding)
		[
			SNew(STextBlock).Text(Velquorin::Private::FormatDetailLine(TEXT("Vertices: {0}"), VertexText))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(LinePadding)
		[
			SNew(STextBlock).Text(Velquorin::Private::FormatDetailLine(TEXT("Faces: {0}"), FaceText))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(LinePadding)
		[
			SNew(STextBlock).Text(Velquorin::Private::FormatDetailLine(TEXT("Modified: {0}"), ModifiedText))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(LinePadding)
		[
			SNew(STextBlock)
			.Text(Velquorin::Private::FormatDetailLine(TEXT("Source: {0}"), Model->FilePath))
			.AutoWrapText(true)
		]);
}
