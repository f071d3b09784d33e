#pragma once

#include "Components/LightComponentBase.h"

/** Ambient light from the distant surroundings. */
class USkyLightComponent : public ULightComponentBase
{
	HOST_DECLARE_CLASS(USkyLightComponent, ULightComponentBase)
};
