/*
 * Describes a skeletal mesh's material slot as a material and two names.
 */
#pragma once

#include "UObject/NameTypes.h"
#include "UObject/ObjectPtr.h"

class UMaterialInterface;

/** One material slot of a skeletal mesh. */
struct FSkeletalMaterial
{
	FSkeletalMaterial() = default;

	/* An omitted imported name stays NAME_None; it is not filled from InMaterialSlotName. */
	FSkeletalMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName, FName InImportedMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface)
		, MaterialSlotName(InMaterialSlotName)
		, ImportedMaterialSlotName(InImportedMaterialSlotName)
	{
	}

	TObjectPtr<UMaterialInterface> MaterialInterface;
	FName MaterialSlotName;
	FName ImportedMaterialSlotName;
};
