/*
 * Gives skinned meshes a shared virtual interface for material slots, render data and bounds,
 * which USkeletalMesh overrides.
 */
#pragma once

#include "Containers/Array.h"
#include "Engine/SkinnedAssetCommon.h"
#include "Math/BoxSphereBounds.h"
#include "UObject/Object.h"

class FSkeletalMeshRenderData;

/** Base of meshes deformed by a skeleton. */
class USkinnedAsset : public UObject
{
	HOST_DECLARE_CLASS(USkinnedAsset, UObject)

public:
	virtual TArray<FSkeletalMaterial>& GetMaterials();
	virtual const TArray<FSkeletalMaterial>& GetMaterials() const;

	/* Null in the base, so check the result before use. */
	virtual FSkeletalMeshRenderData* GetResourceForRendering() const
	{
		return nullptr;
	}

	virtual FBoxSphereBounds GetBounds() const;
};
