#pragma once

#include "UObject/Object.h"

/** Base of materials and material instances. */
class UMaterialInterface : public UObject
{
	HOST_DECLARE_CLASS(UMaterialInterface, UObject)
};
