/*
 * Offers static shortcuts that look up brushes and fonts in the one style returned by Get, so
 * callers need not hold a style object themselves.
 */
#pragma once

#include "Styling/ISlateStyle.h"

/** The editor's application style. */
class FAppStyle
{
public:
	static const ISlateStyle& Get();

	static const FName GetAppStyleSetName();

	static const FSlateBrush* GetBrush(FName PropertyName, const ANSICHAR* Specifier = nullptr)
	{
		return Get().GetBrush(PropertyName, Specifier);
	}

	static FSlateFontInfo GetFontStyle(FName PropertyName, const ANSICHAR* Specifier = nullptr)
	{
		return Get().GetFontStyle(PropertyName, Specifier);
	}

	static const FSlateBrush* GetNoBrush()
	{
		return Get().GetBrush(TEXT("NoBrush"));
	}
};
