#pragma once

#include "Math/Color.h"

/** Colour and opacity inherited through a paint pass. */
class FWidgetStyle
{
public:
	FWidgetStyle() = default;

	const FLinearColor& GetColorAndOpacityTint() const
	{
		return ColorAndOpacityTint;
	}

private:
	FLinearColor ColorAndOpacityTint = FLinearColor::White;
};
