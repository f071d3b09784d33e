#pragma once

#include "Components/SceneComponent.h"
#include "Math/Color.h"

/** Base of lights: brightness and colour. */
class ULightComponentBase : public USceneComponent
{
	HOST_DECLARE_CLASS(ULightComponentBase, USceneComponent)

public:
	/** Brightness; the unit depends on the kind of light. */
	float Intensity = 3.1415926535897932f;

	/** Filter colour of the light, sRGB. */
	FColor LightColor = FColor::White;
};
