/*
 * Stores a rectangle by its four edges, not by position and size; edges left out become -1.
 */
#pragma once

#include "Math/Vector2D.h"

/** An axis-aligned rectangle in window space. */
class FSlateRect
{
public:
	float Left;
	float Top;
	float Right;
	float Bottom;

	explicit FSlateRect(float InLeft = -1, float InTop = -1, float InRight = -1, float InBottom = -1)
		: Left(InLeft)
		, Top(InTop)
		, Right(InRight)
		, Bottom(InBottom)
	{
	}
};
