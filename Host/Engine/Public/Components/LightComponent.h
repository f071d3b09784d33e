#pragma once

#include "Components/LightComponentBase.h"

/** A light that renders direct lighting. */
class ULightComponent : public ULightComponentBase
{
	HOST_DECLARE_CLASS(ULightComponent, ULightComponentBase)
};
