#pragma once

#include "Components/SceneComponent.h"

/** A scene component that has geometry to render. */
class UPrimitiveComponent : public USceneComponent
{
	HOST_DECLARE_CLASS(UPrimitiveComponent, USceneComponent)
};
