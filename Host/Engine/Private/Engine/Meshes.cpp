/*
 * Holds mesh assets as little more than materials, counts and bounds: HostAddLOD appends a level
 * of detail with the given vertex and triangle counts, and HostClearBuild drops the materials and
 * render data again. Each mesh owns its RenderData, which is created by the first HostAddLOD, so
 * code reading it has to handle null. The skinned base class answers with empty materials and zero
 * bounds.
 */
#include "Engine/SkeletalMesh.h"
#include "Engine/SkinnedAsset.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Materials/MaterialInterface.h"
#include "Rendering/SkeletalMeshLODRenderData.h"
#include "Rendering/SkeletalMeshRenderData.h"
#include "StaticMeshResources.h"

HOST_IMPLEMENT_CLASS(UStaticMesh, false)
HOST_IMPLEMENT_CLASS(USkinnedAsset, true)
HOST_IMPLEMENT_CLASS(USkeletalMesh, false)
HOST_IMPLEMENT_CLASS(UMaterialInterface, true)
HOST_IMPLEMENT_CLASS(UMaterial, false)

namespace
{
	const FBoxSphereBounds ZeroBounds(FVector::ZeroVector, FVector::ZeroVector, 0.0);
}

UStaticMesh::UStaticMesh()
	: ExtendedBounds(ZeroBounds)
{
}

UStaticMesh::~UStaticMesh()
{
	delete RenderData;
}

FStaticMeshRenderData* UStaticMesh::GetRenderData()
{
	return RenderData;
}

const FStaticMeshRenderData* UStaticMesh::GetRenderData() const
{
	return RenderData;
}

int32 UStaticMesh::GetNumLODs() const
{
	return RenderData ? RenderData->LODResources.Num() : 0;
}

void UStaticMesh::HostAddLOD(int32 NumVertices, int32 NumTriangles)
{
	if (!RenderData)
	{
		RenderData = new FStaticMeshRenderData();
	}
	FStaticMeshLODResources* LOD = new FStaticMeshLODResources();
	LOD->HostNumVertices = NumVertices;
	LOD->HostNumTriangles = NumTriangles;
	RenderData->LODResources.Add(LOD);
}

void UStaticMesh::HostClearBuild()
{
	StaticMaterials.Empty();
	delete RenderData;
	// Null lets the next HostAddLOD allocate afresh and keeps the destructor from deleting the
	// same block twice.
	RenderData = nullptr;
}

TArray<FSkeletalMaterial>& USkinnedAsset::GetMaterials()
{
	// One array serves every call and is emptied first, so entries added by one caller do not
	// reach the next; a reference kept from an earlier call sees it emptied too.
	static TArray<FSkeletalMaterial> None;
	None.Empty();
	return None;
}

const TArray<FSkeletalMaterial>& USkinnedAsset::GetMaterials() const
{
	static const TArray<FSkeletalMaterial> None;
	return None;
}

FBoxSphereBounds USkinnedAsset::GetBounds() const
{
	return ZeroBounds;
}

USkeletalMesh::USkeletalMesh()
	: ImportedBounds(ZeroBounds)
	, ExtendedBounds(ZeroBounds)
{
}

USkeletalMesh::~USkeletalMesh()
{
	delete RenderData;
}

FSkeletalMeshRenderData* USkeletalMesh::GetResourceForRendering() const
{
	return RenderData;
}

void USkeletalMesh::HostAddLOD(uint32 NumVertices, int32 TotalFaces)
{
	if (!RenderData)
	{
		RenderData = new FSkeletalMeshRenderData();
	}
	FSkeletalMeshLODRenderData* LOD = new FSkeletalMeshLODRenderData();
	LOD->HostNumVertices = NumVertices;
	LOD->HostTotalFaces = TotalFaces;
	RenderData->LODRenderData.Add(LOD);
}

void USkeletalMesh::HostClearBuild()
{
	Materials.Empty();
	delete RenderData;
	RenderData = nullptr;
}
