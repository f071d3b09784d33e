#pragma once

#include "Components/LightComponent.h"

/** A light from infinitely far away along the component's X axis, like the sun. */
class UDirectionalLightComponent : public ULightComponent
{
	HOST_DECLARE_CLASS(UDirectionalLightComponent, ULightComponent)
};
