/*
 * Pairs a scale with a translation, both given at construction and read through getters; there are
 * no setters.
 */
#pragma once

#include "Types/SlateVector2.h"

/** A uniform scale followed by a translation. */
class FSlateLayoutTransform
{
public:
	explicit FSlateLayoutTransform(float InScale = 1.0f)
		: Scale(InScale)
	{
	}

	/* A scale of 1 makes this a pure move. Explicit, so a vector never turns into a transform
	   silently. */
	explicit FSlateLayoutTransform(const UE::Slate::FDeprecateVector2DParameter& InTranslation)
		: Scale(1.0f)
		, Translation(InTranslation)
	{
	}

	FSlateLayoutTransform(float InScale, const UE::Slate::FDeprecateVector2DParameter& InTranslation)
		: Scale(InScale)
		, Translation(InTranslation)
	{
	}

	float GetScale() const
	{
		return Scale;
	}

	FVector2f GetTranslation() const
	{
		return Translation;
	}

private:
	float Scale;
	FVector2f Translation;
};
