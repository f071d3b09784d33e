#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Input/Reply.h"
#include "Layout/Visibility.h"
#include "Math/Rotator.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SWindow.h"

class ITableRow;
class SBox;
class SEditableTextBox;
class STableViewBase;
class STextBlock;
class SVelquorinPreviewViewport;
class UAnimationAsset;
class UObject;
template<typename OptionType> class SComboBox;
template<typename ItemType> class SListView;

namespace Velquorin
{
	struct FModelFile;
}

/**
 * The library window: lists the model files of a folder, previews the selected one and imports it.
 * It holds the whole state of the library and of the preview; its panels bind their widgets to it.
 */
class SVelquorinWindow : public SWindow
{
public:
	SLATE_BEGIN_ARGS(SVelquorinWindow)
	{
	}
	SLATE_END_ARGS()

	virtual ~SVelquorinWindow() override;

	void Construct(const FArguments& InArgs);

	/**
	 * Brings the preview back to empty: stales pending requests, clears the viewport, deletes the
	 * preview's objects and zeroes its statistics; with bPurgeAssets also purges every temporary location.
	 */
	void ResetPreview(bool bPurgeAssets, bool bLoadAssetRegistry);

	/** Deletes the given preview objects so that they leave no object in memory and no dirty package behind. */
	void DeletePreviewObjects(const TArray<UObject*>& Objects);

	/** Pushes the key-light settings to the preview viewport, when there is one. */
	void ApplyLightSettings();

private:
	/** The panes, each built once by Construct; they store the widgets later code reaches. */
	TSharedRef<SWidget> BuildHeader();
	TSharedRef<SWidget> BuildLibraryPanel();
	TSharedRef<SWidget> BuildPreviewPanel();
	TSharedRef<SWidget> BuildImportPanel();

	/** The header's "X": closes the window the way any other close does. */
	FReply HandleCloseClicked();

	// Library pane.

	/** Asks the user for the library folder and scans it; a cancelled dialog changes nothing. */
	FReply HandleChooseLibraryFolderClicked();

	/** Rebuilds both model lists from every supported file under LibraryFolder, sorted by name. */
	void ScanLibraryFolder();

	/** Lists the models whose name or extension contains the search text, ignoring case. */
	void HandleSearchTextChanged(const FText& InSearchText);

	/** Shows how many models are listed of how many were found. */
	void UpdateCountText();

	/** Makes the list's row for one model: its file name. */
	TSharedRef<ITableRow> GenerateModelRow(TSharedPtr<Velquorin::FModelFile> InItem, const TSharedRef<STableViewBase>& InOwnerTable);

	/** Follows the list's selection: resets the preview, shows the details and, with preview on, requests one. */
	void HandleSelectionChanged(TSharedPtr<Velquorin::FModelFile> InItem, ESelectInfo::Type InSelectInfo);

	// Details.

	/** Rebuilds the details panel for a model; a null model shows the prompt. */
	void RefreshDetailsPanel(const TSharedPtr<Velquorin::FModelFile>& Model);

	// Preview pane.

	/** The preview switch and "Preview this asset". */
	FReply HandlePreviewAssetClicked();

	/** Queues the preview import of a model for the core ticker's next tick; does nothing while the preview is off. */
	void RequestPreview(const TSharedPtr<Velquorin::FModelFile>& Item);

	/** The queued import: brings the file into the temporary preview path unless a newer request or a reset came first. */
	void ImportForPreview(const FString& Path, int64 RequestId);

	/** Counts what the preview import made and shows its first mesh, or deletes it all when there is no mesh to show. */
	void HandlePreviewImported(const TArray<UObject*>& Objects);

	/** Empties the animation choice's options and selection, so that it holds no animation about to be deleted. */
	void ReleaseAnimationChoice();

	/** The view-mode and animation choices and "Reset view"; each does nothing without what it acts on. */
	void HandleViewModeChanged(TSharedPtr<EViewModeIndex> NewSelection, ESelectInfo::Type SelectInfo);
	void HandleAnimationSelected(UAnimationAsset* NewSelection, ESelectInfo::Type SelectInfo);
	FReply HandleResetViewClicked();

	/** Item widgets of the two combo boxes; they capture nothing. */
	static TSharedRef<SWidget> GenerateViewModeItem(TSharedPtr<EViewModeIndex> Item);
	static TSharedRef<SWidget> GenerateAnimationItem(UAnimationAsset* Item);

	/** What the pane's texts and visibilities show, read by Slate whenever it needs them. */
	FText GetPreviewToggleText() const;
	FText GetSelectedViewModeText() const;
	EVisibility GetAnimationPickerVisibility() const;
	FText GetSelectedAnimationText() const;
	EVisibility GetPreviewOverlayVisibility() const;
	EVisibility GetLoadingIndicatorVisibility() const;
	FText GetPreviewStatusText() const;
	EVisibility GetPreviewButtonVisibility() const;

	// Key-light row.

	/** The key-light row: direction control, intensity spin box and colour swatch. */
	TSharedRef<SWidget> BuildLightingControls();

	/** Each stores its value in the window, then pushes all light settings. */
	void HandleLightDirectionChanged(const FRotator& NewDirection);
	void HandleLightIntensitySliderEnded(float NewValue);
	void HandleLightIntensityCommitted(float NewValue, ETextCommit::Type CommitType);
	void HandleLightColorPicked(FLinearColor NewColor);

	/** Opens the engine's colour picker over the window, without alpha and without modality. */
	FReply HandleKeyLightColorClicked();

	float GetKeyLightIntensity() const;
	FLinearColor GetKeyLightColor() const;

	// Import pane.

	/** Asks for a folder inside the project's Content folder and makes it the import destination. */
	FReply HandleChooseDestinationClicked();

	/** Stores the chosen category; a null one reads as "General". */
	void HandleCategorySelectionChanged(TSharedPtr<FString> NewSelection, ESelectInfo::Type SelectInfo);

	/** Imports the selected model into a folder of its own under the destination, tags and saves what it made, and reports. */
	FReply HandleImportSelectedClicked();

	/** Reports one outcome of "Import selected" in a new modal "Import result" window above this one; returns once it is closed. */
	void ShowImportResultWindow(const FString& Message);

	TSharedPtr<SEditableTextBox> LibraryPathBox;
	TSharedPtr<STextBlock> DestinationText;
	TSharedPtr<STextBlock> CountText;
	TSharedPtr<SBox> DetailsBox;
	TSharedPtr<SComboBox<TSharedPtr<FString>>> CategoryCombo;
	TSharedPtr<SComboBox<TSharedPtr<EViewModeIndex>>> ViewModeCombo;
	TSharedPtr<SComboBox<UAnimationAsset*>> AnimationCombo;
	TSharedPtr<EViewModeIndex> SelectedViewMode;
	TSharedPtr<SVelquorinPreviewViewport> PreviewViewport;
	TSharedPtr<SListView<TSharedPtr<Velquorin::FModelFile>>> ListView;
	TArray<TSharedPtr<Velquorin::FModelFile>> AllItems;
	TArray<TSharedPtr<Velquorin::FModelFile>> FilteredItems;
	TArray<TSharedPtr<FString>> CategoryOptions;
	TArray<TSharedPtr<EViewModeIndex>> ViewModeOptions;
	TSharedPtr<FString> SelectedCategory;

	/** Objects of the current preview import; plain pointers, deleted (and so freed) by ResetPreview, which drops them all first. */
	TArray<UObject*> PreviewObjects;
	TArray<UAnimationAsset*> PreviewAnimations;
	UObject* PreviewMesh = nullptr;
	UAnimationAsset* CurrentAnimation = nullptr;

	TSharedPtr<Velquorin::FModelFile> SelectedItem;
	int32 MeshCount = 0;
	int32 MaterialCount = 0;
	int64 VertexCount = 0;
	int64 FaceCount = 0;
	bool bHasPreviewStats = false;
	FString LibraryFolder;
	FString DestinationPath = TEXT("/Game");
	FString PreviewStatusText = TEXT("Preview is off. Click Preview Asset to load the selected model.");
	FLinearColor KeyLightColor = FLinearColor::White;

	/** Key-light direction in degrees; the window keeps no roll. */
	float LightPitch = -40.0f;
	float LightYaw = -67.5f;

	float KeyLightIntensity = 4.0f;

	/** Incremented by every request and every reset; a request whose value no longer matches is dropped. */
	int64 PreviewRequestId = 0;

	bool bIsPreviewLoading = false;
	bool bPreviewReady = false;
	bool bPreviewEnabled = false;
};
