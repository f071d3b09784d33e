#pragma once

#include "Containers/EnumAsByte.h"
#include "Factories/ImportSettings.h"
#include "UObject/Object.h"

/** What an FBX import makes. */
enum EFBXImportType : int
{
	FBXIT_StaticMesh,
	FBXIT_SkeletalMesh,
	FBXIT_Animation,

	FBXIT_MAX,
};

/**
 * The legacy FBX factory's import settings. A new object starts from the per-project user settings, whose engine
 * defaults (BaseEditorPerProjectUserSettings.ini, [/Script/UnrealEd.FbxImportUI]) import materials and textures,
 * make a physics asset and use the import name for a single mesh, and import no animations.
 */
class UFbxImportUI : public UObject, public IImportSettingsParser
{
	HOST_DECLARE_CLASS(UFbxImportUI, UObject)

public:
	bool bIsObjImport = false;
	TEnumAsByte<enum EFBXImportType> OriginalImportType = FBXIT_StaticMesh;
	TEnumAsByte<enum EFBXImportType> MeshTypeToImport = FBXIT_StaticMesh;
	uint32 bOverrideFullName : 1;
	bool bImportAsSkeletal = false;
	bool bImportMesh = false;
	uint32 bCreatePhysicsAsset : 1;
	uint32 bImportAnimations : 1;
	uint32 bImportMaterials : 1;
	uint32 bImportTextures : 1;
	bool bAutomatedImportShouldDetectType = true;

	UFbxImportUI()
		: bOverrideFullName(1)
		, bCreatePhysicsAsset(1)
		, bImportAnimations(0)
		, bImportMaterials(1)
		, bImportTextures(1)
	{
	}

	virtual void ParseFromJson(TSharedRef<class FJsonObject> ImportSettingsJson) override;

	void SetMeshTypeToImport()
	{
		MeshTypeToImport = bImportAsSkeletal ? FBXIT_SkeletalMesh : FBXIT_StaticMesh;
	}
};
