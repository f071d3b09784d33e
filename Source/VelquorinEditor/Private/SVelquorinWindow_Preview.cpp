/*
 * Builds the preview panel and carries a preview from click to cleanup. A click requests the
 * selected model, a ticker callback imports it into its own folder, and the result is counted,
 * handed to the viewport and remembered for deletion. PreviewRequestId ties a waiting import to
 * the latest request, so outdated ones fall away. Status, labels and visibility are polled from
 * the window's fields, so setting a field is enough to update them. Pointers to imported objects
 * must be cleared before those objects are deleted.
 */
#include "SVelquorinWindow.h"

#include "SVelquorinPreviewViewport.h"
#include "VelquorinAssetFolder.h"
#include "VelquorinModelFile.h"
#include "VelquorinPreviewAssets.h"
#include "VelquorinViewModes.h"

#include "Animation/AnimationAsset.h"
#include "AssetImportTask.h"
#include "AssetToolsModule.h"
#include "Containers/Ticker.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Factories/FbxImportUI.h"
#include "Framework/Notifications/NotificationManager.h"
#include "IAssetTools.h"
#include "MessageLogModule.h"
#include "Misc/Guid.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "Rendering/SkeletalMeshRenderData.h"
#include "StaticMeshResources.h"
#include "Styling/AppStyle.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Notifications/SNotificationList.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SListView.h"

// Also fills PreviewViewport, both combo members and DetailsBox, which stays empty here. The
// combos keep the addresses of ViewModeOptions and PreviewAnimations, so those arrays must outlive
// them and be changed in place, followed by RefreshOptions. The two fill rows split whatever
// height the automatic rows leave: of 500 units, the viewport gets 380 and the details 120.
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

// Serves both the toolbar toggle and the button on the overlay. The overlay button is collapsed
// while the preview is enabled, so it can only switch it on.
FReply SVelquorinWindow::HandlePreviewAssetClicked()
{
	const bool bWasEnabled = bPreviewEnabled;
	bPreviewEnabled = !bPreviewEnabled;

	// Tests the value from before the flip: true means this click turns the preview off.
	if (bWasEnabled)
	{
		// The reset also stales a request still waiting for its tick.
		ResetPreview(false, true);
		PreviewStatusText = TEXT("Preview is off. Click Preview Asset to load the selected model.");
		RefreshDetailsPanel(SelectedItem);
		return FReply::Handled();
	}

	FNotificationInfo Info(FText::FromString(TEXT("Preview assets are temporary. Do not save them; Velquorin clears them automatically when you switch assets, close the window, or exit Unreal.")));
	Info.ExpireDuration = 8.0f;
	Info.bUseThrobber = false;
	Info.bUseSuccessFailIcons = false;
	FSlateNotificationManager::Get().AddNotification(Info);

	const TArray<TSharedPtr<Velquorin::FModelFile>> SelectedItems = ListView->GetSelectedItems();
	if (SelectedItems.Num() > 0)
	{
		// The reset must come before the request, because both raise PreviewRequestId. From 4, the
		// reset gives 5 and the request waits with 6. The other way round, the request would wait
		// with 5, the reset would move on to 6, and the import would be dropped.
		ResetPreview(false, true);
		RequestPreview(SelectedItems[0]);
	}
	else
	{
		PreviewStatusText = TEXT("Select a model, then click Preview Asset.");
	}
	return FReply::Handled();
}

// Only sets the loading state and queues the work, so the caller returns before the blocking
// import begins. Without an enabled preview and a valid item it changes nothing.
void SVelquorinWindow::RequestPreview(const TSharedPtr<Velquorin::FModelFile>& Item)
{
	if (!bPreviewEnabled || !Item.IsValid())
	{
		return;
	}

	// Makes older waiting requests stale. If 7 and 8 are both queued, 7 finds the counter at 8 and
	// returns, so only the last selection is imported.
	++PreviewRequestId;
	bIsPreviewLoading = true;
	bPreviewReady = false;
	PreviewStatusText = FString::Printf(TEXT("Loading %s..."), *Item->FileName);

	// Weak, so a request still waiting does not keep a closed window alive.
	const TWeakPtr<SVelquorinWindow> WeakWindow = StaticCastSharedRef<SVelquorinWindow>(AsShared());
	// Path and id are copied for the callback, which then depends neither on the list item nor on
	// later changes to the counter.
	const FString Path = Item->FilePath;
	const int64 RequestId = PreviewRequestId;

	// One-shot: the entry ends by returning false, so its handle is not kept.
	FTSTicker::GetCoreTicker().AddTicker(TEXT("Velquorin.PreviewImport"), 0.0f, [WeakWindow, Path, RequestId](float)
	{
		if (const TSharedPtr<SVelquorinWindow> Window = WeakWindow.Pin())
		{
			Window->ImportForPreview(Path, RequestId);
		}
		return false;
	});
}

void SVelquorinWindow::ImportForPreview(const FString& Path, int64 RequestId)
{
	// A newer request or a reset came after this one.
	if (RequestId != PreviewRequestId)
	{
		// The loading flag and status text stay as they are, since they now belong to the later
		// request or reset.
		return;
	}

	// A folder of its own per request: importers name materials, textures and skeletons after the source file,
	// so two previews in one folder would share or skip each other's assets.
	const FString RequestName = FString::Printf(TEXT("Preview_%s"), *FGuid::NewGuid().ToString(EGuidFormats::Digits));
	// The parent folder is one that PurgePreviewAssets clears, so anything left behind here goes
	// with a later purge.
	const FString RequestFolder = FString::Printf(TEXT("/Game/__VelquorinPreview/%s"), *RequestName);

	// The strong pointer keeps the task from garbage collection during the import; a plain local
	// pointer would not be seen by the collector.
	const TStrongObjectPtr<UAssetImportTask> Task(NewObject<UAssetImportTask>(GetTransientPackage()));
	Task->Filename = Path;
	Task->DestinationPath = RequestFolder;
	Task->DestinationName = RequestName;
	// Automated, so no import dialog waits for an answer.
	Task->bAutomated = true;
	Task->bSave = false;
	// Must stay synchronous: the task's objects and the folder are read right after
	// ImportAssetTasks returns.
	Task->bAsync = false;
	Task->bReplaceExisting = false;
	Task->bReplaceExistingSettings = false;
	if (FPaths::GetExtension(Path).Equals(TEXT("fbx"), ESearchCase::IgnoreCase))
	{
		// The FBX factory's default settings import no animations, and the preview is there to play them.
		UFbxImportUI* FbxOptions = NewObject<UFbxImportUI>(GetTransientPackage());
		FbxOptions->bImportAnimations = true;
		Task->Options = FbxOptions;
	}

	// What the importers report about a preview is not worth a message log popping up.
	FMessageLogModule& MessageLogModule = FModuleManager::LoadModuleChecked<FMessageLogModule>(TEXT("MessageLog"));
	MessageLogModule.EnableMessageLogDisplay(false);

	TArray<UAssetImportTask*> Tasks;
	Tasks.Add(Task.Get());
	FAssetToolsModule::GetModule().Get().ImportAssetTasks(Tasks);

	MessageLogModule.EnableMessageLogDisplay(true);

	// The FBX factory returns only its meshes and leaves materials, textures, skeleton and animations beside them;
	// everything in the request's folder belongs to the preview. Read it before the packages turn transient,
	// when the registry stops listing them.
	TArray<UObject*> Objects = Task->GetObjects();
	// Adds only objects the task did not already return. A mesh listed twice would be counted
	// twice in the statistics.
	Velquorin::AppendAssetsInFolder(RequestFolder, Objects);

	// Called even when the import yields nothing, because this is what ends the loading state.
	HandlePreviewImported(Objects);
}

// Sorts the imported objects into meshes and animations, totals the statistics, then offers the
// first mesh and first animation to the viewport. If the viewport accepts, the objects are kept
// for ResetPreview to delete; if not, they are deleted here.
void SVelquorinWindow::HandlePreviewImported(const TArray<UObject*>& Objects)
{
	bIsPreviewLoading = false;
	PreviewAnimations.Reset();
	MeshCount = 0;
	MaterialCount = 0;
	VertexCount = 0;
	FaceCount = 0;
	bHasPreviewStats = false;

	// Totals run over every mesh, though only the first is shown. A static mesh with 2 material
	// slots and 100 vertices plus a skeletal mesh with 3 slots and 200 vertices gives 2 meshes, 5
	// materials and 300 vertices. Slots are counted, so a material used in two slots counts twice.
	UObject* FirstMesh = nullptr;
	for (UObject* Object : Objects)
	{
		if (!Object)
		{
			continue;
		}

		if (Object->IsA<UStaticMesh>())
		{
			const UStaticMesh* StaticMesh = static_cast<const UStaticMesh*>(Object);
			++MeshCount;
			MaterialCount += StaticMesh->GetStaticMaterials().Num();
			const FStaticMeshRenderData* RenderData = StaticMesh->GetRenderData();
			// Only the most detailed LOD is counted, as adding the others would count the same
			// surface again. A mesh without render data still counts as a mesh.
			if (RenderData && RenderData->LODResources.Num() > 0)
			{
				VertexCount += RenderData->LODResources[0].GetNumVertices();
				FaceCount += RenderData->LODResources[0].GetNumTriangles();
			}
			FirstMesh = FirstMesh ? FirstMesh : Object;
		}
		else if (Object->IsA<USkeletalMesh>())
		{
			const USkeletalMesh* SkeletalMesh = static_cast<const USkeletalMesh*>(Object);
			++MeshCount;
			MaterialCount += SkeletalMesh->GetMaterials().Num();
			const FSkeletalMeshRenderData* RenderData = SkeletalMesh->GetResourceForRendering();
			if (RenderData && RenderData->LODRenderData.Num() > 0)
			{
				VertexCount += RenderData->LODRenderData[0].GetNumVertices();
				FaceCount += RenderData->LODRenderData[0].GetTotalFaces();
			}
			FirstMesh = FirstMesh ? FirstMesh : Object;
		}
		else if (Object->IsA<UAnimationAsset>())
		{
			PreviewAnimations.Add(static_cast<UAnimationAsset*>(Object));
		}
	}

	PreviewMesh = FirstMesh;
	CurrentAnimation = PreviewAnimations.Num() > 0 ? PreviewAnimations[0] : nullptr;

	// A changed selection runs the combo's handler; the steps below set again whatever it touched.
	if (AnimationCombo.IsValid())
	{
		AnimationCombo->RefreshOptions();
		AnimationCombo->SetSelectedItem(CurrentAnimation);
	}

	bHasPreviewStats = MeshCount > 0;

	// Preview packages are never saved and never offered for saving.
	for (UObject* Object : Objects)
	{
		if (!IsValid(Object))
		{
			continue;
		}
		if (UPackage* Package = Object->GetOutermost())
		{
			// DeletePreviewObjects lets objects in transient packages through even when assets can
			// no longer be deleted. The flag is set before the viewport is asked, because the
			// failure branch deletes straight away.
			Package->SetFlags(RF_Transient);
			Package->SetDirtyFlag(false);
		}
	}

	if (PreviewViewport.IsValid() && PreviewViewport->SetPreviewAsset(PreviewMesh, CurrentAnimation))
	{
		// From here ResetPreview is responsible for deleting these objects, including the
		// materials and textures the viewport was not given directly.
		PreviewObjects = Objects;
		bPreviewReady = true;
		// Without an animation the text is empty, which leaves no gap: the overlay that shows it
		// is collapsed once the preview is ready.
		PreviewStatusText = CurrentAnimation ? FString::Printf(TEXT("Playing %s"), *CurrentAnimation->GetName()) : FString();
	}
	else
	{
		// Let go of the objects before the delete frees them.
		PreviewAnimations.Empty();
		PreviewMesh = nullptr;
		CurrentAnimation = nullptr;
		ReleaseAnimationChoice();
		DeletePreviewObjects(Objects);
		bPreviewReady = false;
		PreviewStatusText = TEXT("No preview is available for this file format.");
	}

	RefreshDetailsPanel(SelectedItem);
}

void SVelquorinWindow::HandleViewModeChanged(TSharedPtr<EViewModeIndex> NewSelection, ESelectInfo::Type)
{
	// A cleared selection keeps the current view mode.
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
	// ReleaseAnimationChoice selects null, which can bring control back here during cleanup; the
	// null check keeps that from touching the viewport or the status.
	if (!NewSelection || !PreviewMesh || !PreviewViewport.IsValid())
	{
		return;
	}

	CurrentAnimation = NewSelection;
	PreviewViewport->PlayAnimation(NewSelection);
	// Set even when the shown mesh is static and nothing plays.
	PreviewStatusText = FString::Printf(TEXT("Playing %s"), *CurrentAnimation->GetName());
}

// Call it after PreviewAnimations is emptied. The refresh then drops the old rows and the null
// selection drops the chosen item, so the combo holds no pointer to an object about to be deleted.
void SVelquorinWindow::ReleaseAnimationChoice()
{
	if (AnimationCombo.IsValid())
	{
		AnimationCombo->RefreshOptions();
		AnimationCombo->SetSelectedItem(nullptr);
	}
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
	// A null item reads "Unlit", the same fallback as GetSelectedViewModeText.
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
	// The label names what the next click will do, not the current state.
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
	// Loading wins over the ready flag. Otherwise the overlay hides only for a ready preview, so
	// it also carries the "off" and "not available" messages.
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
	// Groups as (enabled or nothing selected), then the choice: the button shows only when the
	// preview is off and a model is selected.
	return bPreviewEnabled || !SelectedItem.IsValid() ? EVisibility::Collapsed : EVisibility::Visible;
}


// Returns to the state without a preview, but leaves bPreviewEnabled and PreviewStatusText to the
// caller. Repeating it is harmless, since PreviewObjects is empty the second time.
// bLoadAssetRegistry matters only when bPurgeAssets is true.
void SVelquorinWindow::ResetPreview(bool bPurgeAssets, bool bLoadAssetRegistry)
{
	// A request still waiting for its tick now carries a stale value and is dropped.
	++PreviewRequestId;
	bIsPreviewLoading = false;
	bPreviewReady = false;

	if (PreviewViewport.IsValid())
	{
		// The viewport was given the mesh and animation, so it is cleared before they are deleted.
		PreviewViewport->ClearPreviewMesh();
	}

	// The delete frees the objects at once: nothing may point at them after it, the animation choice included.
	PreviewAnimations.Reset();
	PreviewMesh = nullptr;
	CurrentAnimation = nullptr;
	ReleaseAnimationChoice();

	DeletePreviewObjects(PreviewObjects);
	// After the delete these entries point at freed objects, so the list is emptied before
	// anything can read it.
	PreviewObjects.Reset();

	MeshCount = 0;
	MaterialCount = 0;
	VertexCount = 0;
	FaceCount = 0;
	bHasPreviewStats = false;

	// The purge covers whole preview folders, not just this preview's objects. The toggle passes
	// false and leaves the folders for the purge on closing or exit.
	if (bPurgeAssets)
	{
		Velquorin::PurgePreviewAssets(bLoadAssetRegistry);
	}
}

void SVelquorinWindow::DeletePreviewObjects(const TArray<UObject*>& Objects)
{
	TArray<UObject*> ObjectsToDelete;
	const bool bCanDeleteAssets = Velquorin::CanDeleteAssets();

	for (UObject* Object : Objects)
	{
		if (!IsValid(Object))
		{
			continue;
		}

		// The delete unloads the object's package and closes the editors of every asset in it. Nothing in a
		// transient package, as every preview package is, is an asset; anything else waits for the editor.
		UPackage* Package = Object->GetOutermost();
		// A transient package always passes. Any other passes only while CanDeleteAssets holds;
		// without it the object is skipped and stays loaded.
		if (Package && !Package->HasAnyFlags(RF_Transient) && !bCanDeleteAssets)
		{
			continue;
		}

		ObjectsToDelete.Add(Object);

		if (Package)
		{
			Package->SetDirtyFlag(false);
		}
	}

	// The delete cleans the packages again after it dirties them, then unloads and frees them with the objects:
	// neither may be touched once it returns.
	if (ObjectsToDelete.Num() > 0)
	{
		// Deletes without checking for references, so callers must have dropped theirs beforehand.
		ObjectTools::DeleteObjectsUnchecked(ObjectsToDelete);
	}
}
