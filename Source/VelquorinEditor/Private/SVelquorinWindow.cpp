/*
 * Builds the window's shell and handles its close button. Construct fills the option arrays first,
 * then sets up the SWindow base, then stacks the header, a splitter with the library and preview
 * panes, and the import bar, and pushes the light settings last. The order matters because the
 * panes bind to state of the window while they are being built.
 */
#include "SVelquorinWindow.h"

#include "VelquorinModelFile.h"

#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

SVelquorinWindow::~SVelquorinWindow()
{
}

void SVelquorinWindow::Construct(const FArguments&)
{
	ViewModeOptions.Add(MakeShared<EViewModeIndex>(VMI_Lit));
	ViewModeOptions.Add(MakeShared<EViewModeIndex>(VMI_Unlit));
	ViewModeOptions.Add(MakeShared<EViewModeIndex>(VMI_Wireframe));
	// Index 1 is VMI_Unlit by the order of the adds above, so inserting a mode before it would
	// change the initial selection.
	SelectedViewMode = ViewModeOptions[1];

	CategoryOptions.Add(MakeShared<FString>(TEXT("General")));
	CategoryOptions.Add(MakeShared<FString>(TEXT("Foliage")));
	CategoryOptions.Add(MakeShared<FString>(TEXT("Character")));
	CategoryOptions.Add(MakeShared<FString>(TEXT("Low Poly Prop")));
	CategoryOptions.Add(MakeShared<FString>(TEXT("Large Prop")));
	CategoryOptions.Add(MakeShared<FString>(TEXT("Skeletal Mesh")));
	// Index 0 is "General", the same text the import code falls back to for a null category; keep
	// the two equal.
	SelectedCategory = CategoryOptions[0];

	// The base comes before ChildSlot is filled, because SWindow::Construct sets up that slot
	// itself and would overwrite the layout.
	SWindow::Construct(SWindow::FArguments()
		.Title(FText::FromString(TEXT("Velquorin Library")))
		.ClientSize(FVector2D(1640.0, 1000.0))
		.SupportsMaximize(true)
		.SupportsMinimize(true)
		.IsTopmostWindow(true)
		.bDragAnywhere(true));

	// Our own child slot, not SetContent: the layout replaces the engine's title bar and frame.
	ChildSlot
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
		.Padding(0.0f)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				BuildHeader()
			]
			+ SVerticalBox::Slot()
			.FillHeight(1.0f)
			.Padding(14.0f)
			[
				SNew(SSplitter)
				+ SSplitter::Slot()
				.Value(0.27f)
				.MinSize(280.0f)
				[
					BuildLibraryPanel()
				]
				+ SSplitter::Slot()
				.Value(0.73f)
				.MinSize(520.0f)
				[
					BuildPreviewPanel()
				]
			]
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				BuildImportPanel()
			]
		]
	];

	// Runs after BuildPreviewPanel so that the starting values (pitch -40, yaw -67.5, intensity 4,
	// white) can reach the viewport.
	ApplyLightSettings();
}

TSharedRef<SWidget> SVelquorinWindow::BuildHeader()
{
	return SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
		.Padding(FMargin(20.0f, 14.0f, 20.0f, 14.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot()
				.AutoHeight()
				[
					SNew(STextBlock)
					.Text(FText::FromString(TEXT("Velquorin")))
					.Font(FAppStyle::Get().GetFontStyle(TEXT("HeadingMedium")))
				]
				+ SVerticalBox::Slot()
				.AutoHeight()
				.Padding(0.0f, 3.0f, 0.0f, 0.0f)
				[
					SNew(STextBlock)
					.Text(FText::FromString(TEXT("Your model library")))
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Top)
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("X")))
				.ToolTipText(FText::FromString(TEXT("Close asset library")))
				.OnClicked(this, &SVelquorinWindow::HandleCloseClicked)
			]
		];
}

FReply SVelquorinWindow::HandleCloseClicked()
{
	// Like any other close: the engine destroys the window and runs its closed handler before this returns.
	RequestDestroyWindow();
	// No member is touched after the request, since the window has already been closed by now.
	return FReply::Handled();
}
