#pragma once

#include "UObject/Object.h"

/** The bone hierarchy that skeletal meshes and their animations share. */
class USkeleton : public UObject
{
	HOST_DECLARE_CLASS(USkeleton, UObject)
};
