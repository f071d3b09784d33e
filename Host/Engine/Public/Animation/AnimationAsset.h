#pragma once

#include "UObject/Object.h"

/** An animation that a skeletal mesh component can play. */
class UAnimationAsset : public UObject
{
	HOST_DECLARE_CLASS(UAnimationAsset, UObject)
};
