#pragma once

#include "UObject/Object.h"

/** The collision bodies of a skeletal mesh. */
class UPhysicsAsset : public UObject
{
	HOST_DECLARE_CLASS(UPhysicsAsset, UObject)
};
