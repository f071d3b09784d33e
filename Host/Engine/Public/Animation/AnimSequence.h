#pragma once

#include "Animation/AnimationAsset.h"

/** An animation of keyed bone tracks, the kind an importer makes from a model file. */
class UAnimSequence : public UAnimationAsset
{
	HOST_DECLARE_CLASS(UAnimSequence, UAnimationAsset)
};
