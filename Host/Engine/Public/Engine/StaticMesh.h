#pragma once

#include "Containers/Array.h"
#include "Math/BoxSphereBounds.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

class FStaticMeshRenderData;
class UMaterialInterface;

/** One material slot of a static mesh. */
struct FStaticMaterial
{
	FStaticMaterial() = default;

	FStaticMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None, FName InImportedMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface)
		, MaterialSlotName(InMaterialSlotName)
		, ImportedMaterialSlotName(InImportedMaterialSlotName)
	{
	}

	TObjectPtr<UMaterialInterface> MaterialInterface;
	FName MaterialSlotName;
	FName ImportedMaterialSlotName;
};

/** A mesh that does not deform: its material slots, its render data per LOD and its bounds. */
class UStaticMesh : public UObject
{
	HOST_DECLARE_CLASS(UStaticMesh, UObject)

public:
	UStaticMesh();
	virtual ~UStaticMesh() override;

	TArray<FStaticMaterial>& GetStaticMaterials()
	{
		return StaticMaterials;
	}

	const TArray<FStaticMaterial>& GetStaticMaterials() const
	{
		return StaticMaterials;
	}

	/** Null until the mesh is built. */
	FStaticMeshRenderData* GetRenderData();
	const FStaticMeshRenderData* GetRenderData() const;

	FBoxSphereBounds GetBounds() const
	{
		return ExtendedBounds;
	}

	int32 GetNumLODs() const;

	/** Stand-in only: the bounds a build would compute. */
	void HostSetBounds(const FBoxSphereBounds& InBounds)
	{
		ExtendedBounds = InBounds;
	}

	/** Stand-in only: adds a built LOD with these counts, making the render data if there is none yet. */
	void HostAddLOD(int32 NumVertices, int32 NumTriangles);

	/** Stand-in only: drops the material slots and the render data, as a rebuild from a new source does first. */
	void HostClearBuild();

private:
	TArray<FStaticMaterial> StaticMaterials;
	FStaticMeshRenderData* RenderData = nullptr;
	FBoxSphereBounds ExtendedBounds;
};
