/*
 * Holds four side offsets and the small amount of arithmetic layout needs on them.
 */
#pragma once

#include "HAL/Platform.h"
#include "Math/Vector2D.h"

/** Space around the four sides of a widget: left, top, right, bottom. */
struct FMargin
{
	float Left;
	float Top;
	float Right;
	float Bottom;

	FMargin()
		: Left(0.0f)
		, Top(0.0f)
		, Right(0.0f)
		, Bottom(0.0f)
	{
	}

	/* Not explicit, so a plain float converts to a uniform margin. */
	FMargin(float UniformMargin)
		: Left(UniformMargin)
		, Top(UniformMargin)
		, Right(UniformMargin)
		, Bottom(UniformMargin)
	{
	}

	FMargin(float Horizontal, float Vertical)
		: Left(Horizontal)
		, Top(Vertical)
		, Right(Horizontal)
		, Bottom(Vertical)
	{
	}

	FMargin(float InLeft, float InTop, float InRight, float InBottom)
		: Left(InLeft)
		, Top(InTop)
		, Right(InRight)
		, Bottom(InBottom)
	{
	}

	bool operator==(const FMargin& Other) const
	{
		/* Exact float comparison with no tolerance. */
		return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
	}

	FMargin operator+(const FMargin& Other) const
	{
		return FMargin(Left + Other.Left, Top + Other.Top, Right + Other.Right, Bottom + Other.Bottom);
	}

	FVector2D GetDesiredSize() const
	{
		/* The space the margin itself takes on each axis, without any content: (1, 2, 3, 4) gives
		   (4, 6). */
		return FVector2D(Left + Right, Top + Bottom);
	}
};
