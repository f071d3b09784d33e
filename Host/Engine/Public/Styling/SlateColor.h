/*
 * Stores a colour with a flag that says whether to use it or the widget's foreground.
 */
#pragma once

#include "Math/Color.h"

/** A colour given outright or taken from the widget's foreground. */
struct FSlateColor
{
	FSlateColor()
		: SpecifiedColor(FLinearColor::White)
		, bUseForeground(true)
	{
	}

	/* Not explicit, so a plain FLinearColor can be passed wherever an FSlateColor is expected. */
	FSlateColor(const FLinearColor& InColor)
		: SpecifiedColor(InColor)
		, bUseForeground(false)
	{
	}

	static FSlateColor UseForeground()
	{
		return FSlateColor();
	}

	static FSlateColor UseSubduedForeground()
	{
		return FSlateColor();
	}

	bool IsColorSpecified() const
	{
		return !bUseForeground;
	}

	const FLinearColor& GetSpecifiedColor() const
	{
		/* Holds white when the foreground is used; test IsColorSpecified first. */
		return SpecifiedColor;
	}

	bool operator==(const FSlateColor& Other) const
	{
		return bUseForeground == Other.bUseForeground && SpecifiedColor == Other.SpecifiedColor;
	}

private:
	FLinearColor SpecifiedColor;
	bool bUseForeground;
};
