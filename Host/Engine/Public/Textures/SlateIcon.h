/*
 * Bundles the names that identify an icon with a flag that tells an icon built from names from a
 * default-made one; there are no setters, and the getters return references that live only as long
 * as the icon.
 */
#pragma once

#include "UObject/NameTypes.h"

/** An icon named by its style set and style name. */
struct FSlateIcon
{
	FSlateIcon()
		: bIsSet(false)
	{
	}

	/* The flag depends on which constructor ran, not on the names, so passing NAME_None still
	   makes IsSet() true. */
	FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName = NAME_None, const FName InStatusOverlayStyleName = NAME_None)
		: StyleSetName(InStyleSetName)
		, StyleName(InStyleName)
		, SmallStyleName(InSmallStyleName)
		, StatusOverlayStyleName(InStatusOverlayStyleName)
		, bIsSet(true)
	{
	}

	const FName& GetStyleSetName() const { return StyleSetName; }
	const FName& GetStyleName() const { return StyleName; }
	const FName& GetSmallStyleName() const { return SmallStyleName; }
	const FName& GetOverlayIconStyleName() const { return StatusOverlayStyleName; }
	bool IsSet() const { return bIsSet; }

private:
	FName StyleSetName;
	FName StyleName;
	FName SmallStyleName;
	FName StatusOverlayStyleName;
	bool bIsSet;
};
