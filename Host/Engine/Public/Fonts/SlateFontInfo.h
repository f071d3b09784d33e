/*
 * Identifies a font by typeface name and size, with size 10 by default.
 */
#pragma once

#include "HAL/Platform.h"
#include "UObject/NameTypes.h"

/** A font face and size. */
struct FSlateFontInfo
{
	FSlateFontInfo()
		: Size(10.0f)
	{
	}

	FSlateFontInfo(const FName InTypefaceFontName, const float InSize)
		: TypefaceFontName(InTypefaceFontName)
		, Size(InSize)
	{
	}

	bool operator==(const FSlateFontInfo& Other) const
	{
		/* Sizes compare exactly, without tolerance: 10.0f and 10.01f differ. */
		return TypefaceFontName == Other.TypefaceFontName && Size == Other.Size;
	}

	FName TypefaceFontName;
	float Size;
};
