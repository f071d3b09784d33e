#pragma once

#include "Components/PrimitiveComponent.h"

/** A primitive component that renders a mesh asset. */
class UMeshComponent : public UPrimitiveComponent
{
	HOST_DECLARE_CLASS(UMeshComponent, UPrimitiveComponent)
};
