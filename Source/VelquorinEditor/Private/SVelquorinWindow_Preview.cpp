#include "SVelquorinWindow.h"

#include "VelquorinModelFile.h"
#include "VelquorinPreviewAssets.h"

#include "Animation/AnimationAsset.h"
#include "ObjectTools.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "Widgets/SBoxPanel.h"

TSharedRef<SWidget> SVelquorinWindow::BuildPreviewPanel()
{
	return SNew(SVerticalBox);
}

void SVelquorinWindow::RequestPreview(const TSharedPtr<Velquorin::FModelFile>&)
{
}

void SVelquorinWindow::ResetPreview(bool bPurgeAssets, bool bLoadAssetRegistry)
{
	// A request still waiting for its tick now carries a stale value and is dropped.
	++PreviewRequestId;
	bIsPreviewLoading = false;
	bPreviewReady = false;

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
