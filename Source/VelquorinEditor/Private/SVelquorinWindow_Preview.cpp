#include "SVelquorinWindow.h"

#include "SVelquorinPreviewViewport.h"
#include "VelquorinModelFile.h"
#include "VelquorinPreviewAssets.h"
#include "VelquorinViewModes.h"

#include "Animation/AnimationAsset.h"
#include "ObjectTools.h"
#include "Styling/AppStyle.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> SVelquorinWindow::BuildPreviewPanel()
{
	return SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				SNew(STextBlock)
				.Text(FText::FromString(TEXT("PREVIEW")))
				.Font(FAppStyle::Get().GetFontStyle(TEXT("SmallFont")))
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(8.0f, 0.0f, 8.0f, 0.0f)
			[
				SNew(SButton)
				.Text_Lambda([this]() { return GetPreviewToggleText(); })
				.OnClicked(this, &SVelquorinWindow::HandlePreviewAssetClicked)
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(4.0f, 0.0f, 4.0f, 0.0f)
			[
				SAssignNew(ViewModeCombo, SComboBox<TSharedPtr<EViewModeIndex>>)
				.OptionsSource(&ViewModeOptions)
				.OnGenerateWidget_Lambda([](TSharedPtr<EViewModeIndex> Item) { return GenerateViewModeItem(Item); })
				.OnSelectionChanged(this, &SVelquorinWindow::HandleViewModeChanged)
				[
					SNew(STextBlock)
					.Text_Lambda([this]() { return GetSelectedViewModeText(); })
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(8.0f, 0.0f, 8.0f, 0.0f)
			[
				SNew(SBox)
				.WidthOverride(210.0f)
				.Visibility_Lambda([this]() { return GetAnimationPickerVisibility(); })
				[
					SAssignNew(AnimationCombo, SComboBox<UAnimationAsset*>)
					.OptionsSource(&PreviewAnimations)
					.OnGenerateWidget_Lambda([](UAnimationAsset* Item) { return GenerateAnimationItem(Item); })
					.OnSelectionChanged(this, &SVelquorinWindow::HandleAnimationSelected)
					[
						SNew(STextBlock)
						.Text_Lambda([this]() { return GetSelectedAnimationText(); })
					]
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(8.0f, 0.0f, 8.0f, 0.0f)
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("Reset view")))
				.OnClicked(this, &SVelquorinWindow::HandleResetViewClicked)
			]
		]
		+ SVerticalBox::Slot()
		.FillHeight(0.76f)
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
			.Padding(2.0f)
			[
				SNew(SOverlay)
				+ SOverlay::Slot()
				[
					SAssignNew(PreviewViewport, SVelquorinPreviewViewport)
				]
				+ SOverlay::Slot()
				.HAlign(HAlign_Center)
				.VAlign(VAlign_Center)
				[
					SNew(SBorder)
					.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
					.Padding(FMargin(20.0f, 16.0f, 20.0f, 16.0f))
					.Visibility_Lambda([this]() { return GetPreviewOverlayVisibility(); })
					[
						SNew(SVerticalBox)
						+ SVerticalBox::Slot()
						.AutoHeight()
						.HAlign(HAlign_Center)
						.Padding(0.0f, 0.0f, 0.0f, 8.0f)
						[
							SNew(SThrobber)
							.Visibility_Lambda([this]() { return GetLoadingIndicatorVisibility(); })
						]
						+ SVerticalBox::Slot()
						.AutoHeight()
						.HAlign(HAlign_Center)
						[
							SNew(STextBlock)
							.Text_Lambda([this]() { return GetPreviewStatusText(); })
						]
						+ SVerticalBox::Slot()
						.AutoHeight()
						.HAlign(HAlign_Center)
						.Padding(0.0f, 10.0f, 0.0f, 0.0f)
						[
							SNew(SButton)
							.Text(FText::FromString(TEXT("Preview this asset")))
							.Visibility_Lambda([this]() { return GetPreviewButtonVisibility(); })
							.OnClicked(this, &SVelquorinWindow::HandlePreviewAssetClicked)
						]
					]
				]
			]
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.HAlign(HAlign_Center)
		.Padding(0.0f, 0.0f, 0.0f, 10.0f)
		[
			BuildLightingControls()
		]
		+ SVerticalBox::Slot()
		.FillHeight(0.24f)
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
			.Padding(FMargin(14.0f, 10.0f, 14.0f, 10.0f))
			[
				SAssignNew(DetailsBox, SBox)
				.VAlign(VAlign_Top)
			]
		];
}

void SVelquorinWindow::RequestPreview(const TSharedPtr<Velquorin::FModelFile>&)
{
}

FReply SVelquorinWindow::HandlePreviewAssetClicked()
{
	return FReply::Handled();
}

void SVelquorinWindow::HandleViewModeChanged(TSharedPtr<EViewModeIndex> NewSelection, ESelectInfo::Type)
{
	if (!NewSelection.IsValid())
	{
		return;
	}

	SelectedViewMode = NewSelection;
	if (PreviewViewport.IsValid())
	{
		PreviewViewport->SetViewMode(*SelectedViewMode);
	}
}

void SVelquorinWindow::HandleAnimationSelected(UAnimationAsset* NewSelection, ESelectInfo::Type)
{
	if (!NewSelection || !PreviewMesh || !PreviewViewport.IsValid())
	{
		return;
	}

	CurrentAnimation = NewSelection;
	PreviewViewport->PlayAnimation(NewSelection);
	// Set even when the shown mesh is static and nothing plays.
	PreviewStatusText = FString::Printf(TEXT("Playing %s"), *CurrentAnimation->GetName());
}

FReply SVelquorinWindow::HandleResetViewClicked()
{
	if (PreviewViewport.IsValid())
	{
		PreviewViewport->ResetCamera();
	}
	return FReply::Handled();
}

TSharedRef<SWidget> SVelquorinWindow::GenerateViewModeItem(TSharedPtr<EViewModeIndex> Item)
{
	return SNew(STextBlock)
		.Margin(FMargin(6.0f))
		.Text(Item.IsValid() ? Velquorin::GetViewModeDisplayText(*Item) : FText::FromString(TEXT("Unlit")));
}

TSharedRef<SWidget> SVelquorinWindow::GenerateAnimationItem(UAnimationAsset* Item)
{
	return SNew(STextBlock)
		.Margin(FMargin(6.0f))
		.Text(Item ? FText::FromString(Item->GetName()) : FText::GetEmpty());
}

FText SVelquorinWindow::GetPreviewToggleText() const
{
	return FText::FromString(bPreviewEnabled ? TEXT("Hide Preview") : TEXT("Preview Asset"));
}

FText SVelquorinWindow::GetSelectedViewModeText() const
{
	return SelectedViewMode.IsValid() ? Velquorin::GetViewModeDisplayText(*SelectedViewMode) : FText::FromString(TEXT("Unlit"));
}

EVisibility SVelquorinWindow::GetAnimationPickerVisibility() const
{
	return PreviewAnimations.Num() > 0 ? EVisibility::Visible : EVisibility::Collapsed;
}

FText SVelquorinWindow::GetSelectedAnimationText() const
{
	return CurrentAnimation ? FText::FromString(CurrentAnimation->GetName()) : FText::FromString(TEXT("Animation"));
}

EVisibility SVelquorinWindow::GetPreviewOverlayVisibility() const
{
	if (bIsPreviewLoading)
	{
		return EVisibility::Visible;
	}
	return bPreviewReady ? EVisibility::Collapsed : EVisibility::Visible;
}

EVisibility SVelquorinWindow::GetLoadingIndicatorVisibility() const
{
	return bIsPreviewLoading ? EVisibility::Visible : EVisibility::Collapsed;
}

FText SVelquorinWindow::GetPreviewStatusText() const
{
	return FText::FromString(PreviewStatusText);
}

EVisibility SVelquorinWindow::GetPreviewButtonVisibility() const
{
	return bPreviewEnabled || !SelectedItem.IsValid() ? EVisibility::Collapsed : EVisibility::Visible;
}


void SVelquorinWindow::ResetPreview(bool bPurgeAssets, bool bLoadAssetRegistry)
{
	// A request still waiting for its tick now carries a stale value and is dropped.
	++PreviewRequestId;
	bIsPreviewLoading = false;
	bPreviewReady = false;

	if (PreviewViewport.IsValid())
	{
		PreviewViewport->ClearPreviewMesh();
	}

	DeletePreviewObjects(PreviewObjects);
	PreviewObjects.Reset();
	PreviewAnimations.Reset();
	PreviewMesh = nullptr;
	CurrentAnimation = nullptr;

	MeshCount = 0;
	MaterialCount = 0;
	VertexCount = 0;
	FaceCount = 0;
	bHasPreviewStats = false;

	if (bPurgeAssets)
	{
		Velquorin::PurgePreviewAssets(bLoadAssetRegistry);
	}
}

void SVelquorinWindow::DeletePreviewObjects(const TArray<UObject*>& Objects)
{
	TArray<UObject*> ObjectsToDelete;
	TArray<UPackage*> Packages;

	for (UObject* Object : Objects)
	{
		if (!IsValid(Object))
		{
			continue;
		}

		ObjectsToDelete.Add(Object);

		if (UPackage* Package = Object->GetOutermost())
		{
			Package->SetDirtyFlag(false);
			Packages.AddUnique(Package);
		}
	}

	if (ObjectsToDelete.Num() > 0)
	{
		ObjectTools::DeleteObjectsUnchecked(ObjectsToDelete);
	}

	// Deleting may dirty the packages again; no preview package may stay marked as modified.
	for (UPackage* Package : Packages)
	{
		Package->SetDirtyFlag(false);
	}
}
