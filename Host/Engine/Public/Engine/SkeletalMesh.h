#pragma once

#include "Containers/Array.h"
#include "Engine/SkinnedAsset.h"
#include "Engine/SkinnedAssetCommon.h"
#include "Math/BoxSphereBounds.h"

class FSkeletalMeshRenderData;

/** A mesh deformed by a skeleton: its material slots, its render data per LOD and its bounds. */
class USkeletalMesh : public USkinnedAsset
{
	HOST_DECLARE_CLASS(USkeletalMesh, USkinnedAsset)

public:
	USkeletalMesh();
	virtual ~USkeletalMesh() override;

	virtual TArray<FSkeletalMaterial>& GetMaterials() override
	{
		return Materials;
	}

	virtual const TArray<FSkeletalMaterial>& GetMaterials() const override
	{
		return Materials;
	}

	/** Null until the mesh is built. */
	virtual FSkeletalMeshRenderData* GetResourceForRendering() const override;

	virtual FBoxSphereBounds GetBounds() const override
	{
		return ExtendedBounds;
	}

	FBoxSphereBounds GetImportedBounds() const
	{
		return ImportedBounds;
	}

	/** Stand-in only: the bounds an import would compute (imported and extended alike). */
	void HostSetBounds(const FBoxSphereBounds& InBounds)
	{
		ImportedBounds = InBounds;
		ExtendedBounds = InBounds;
	}

	/** Stand-in only: adds a built LOD with these counts, making the render data if there is none yet. */
	void HostAddLOD(uint32 NumVertices, int32 TotalFaces);

	/** Stand-in only: drops the material slots and the render data, as a rebuild from a new source does first. */
	void HostClearBuild();

private:
	TArray<FSkeletalMaterial> Materials;
	FSkeletalMeshRenderData* RenderData = nullptr;
	FBoxSphereBounds ImportedBounds;
	FBoxSphereBounds ExtendedBounds;
};
