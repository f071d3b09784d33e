#pragma once

#include "Components/MeshComponent.h"

class USkeletalMesh;
class USkinnedAsset;

/** A mesh component whose mesh is deformed by a skeleton. */
class USkinnedMeshComponent : public UMeshComponent
{
	HOST_DECLARE_CLASS(USkinnedMeshComponent, UMeshComponent)

public:
	/** Deprecated in the engine since 5.1 on this class; call it through a USkeletalMeshComponent. */
	virtual void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);

	USkinnedAsset* GetSkinnedAsset() const
	{
		return SkinnedAsset;
	}

protected:
	USkinnedAsset* SkinnedAsset = nullptr;
};
