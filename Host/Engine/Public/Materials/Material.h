/*
 * Places UMaterial under UMaterialInterface, so it fits wherever that base is expected.
 */
#pragma once

#include "Materials/MaterialInterface.h"

/** A material asset. */
class UMaterial : public UMaterialInterface
{
	HOST_DECLARE_CLASS(UMaterial, UMaterialInterface)
};
