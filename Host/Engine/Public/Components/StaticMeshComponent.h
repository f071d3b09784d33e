#pragma once

#include "Components/MeshComponent.h"

class UStaticMesh;

/** Renders one static mesh. */
class UStaticMeshComponent : public UMeshComponent
{
	HOST_DECLARE_CLASS(UStaticMeshComponent, UMeshComponent)

public:
	/** False when the mesh is the one already set. */
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);

	UStaticMesh* GetStaticMesh() const
	{
		return StaticMesh;
	}

private:
	UStaticMesh* StaticMesh = nullptr;
};
