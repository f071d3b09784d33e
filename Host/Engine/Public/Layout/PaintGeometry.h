#pragma once

#include "Math/Vector2D.h"

/** Where a draw element goes: an absolute position, a local size and a scale. */
struct FPaintGeometry
{
	FPaintGeometry() = default;

	FPaintGeometry(const FVector2f& InAbsolutePosition, const FVector2f& InLocalSize, float InScale)
		: AbsolutePosition(InAbsolutePosition)
		, LocalSize(InLocalSize)
		, Scale(InScale)
	{
	}

	FVector2f AbsolutePosition;
	FVector2f LocalSize;
	float Scale = 1.0f;
};
