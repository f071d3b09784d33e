/*
 * Records draw calls as data that can be read back. The static Make functions take an element
 * list, a layer and a geometry, and the list appends whatever HostAdd is given, so array order is
 * call order. One struct describes boxes, lines and text alike, with HostKind telling them apart,
 * and each field starts from a default.
 */
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Fonts/SlateFontInfo.h"
#include "Internationalization/Text.h"
#include "Layout/PaintGeometry.h"
#include "Math/Color.h"
#include "Rendering/RenderingCommon.h"

struct FSlateBrush;

/** One recorded draw call. The stand-in renders nothing; tests read these. */
struct FSlateDrawElement
{
	enum class EHostKind : uint8
	{
		Box,
		Lines,
		Text
	};

	static void MakeLines(class FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, TArray<FVector2f> Points,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White, bool bAntialias = true, float Thickness = 1.0f);

	static void MakeText(class FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
		const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	static void MakeText(class FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText,
		const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White)
	{
		/* Converts to a string here, so the element keeps no link to the localised text and both
		   overloads share one path. */
		MakeText(ElementList, InLayer, PaintGeometry, InText.ToString(), InFontInfo, InDrawEffects, InTint);
	}

	static void MakeBox(class FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);

	/** Stand-in only: what was drawn. */
	EHostKind HostKind = EHostKind::Box;
	uint32 HostLayer = 0;
	FPaintGeometry HostGeometry;
	TArray<FVector2f> HostPoints;
	FString HostText;
	FSlateFontInfo HostFont;
	FLinearColor HostTint;
	float HostThickness = 1.0f;
	ESlateDrawEffect HostDrawEffects = ESlateDrawEffect::None;
	bool bHostAntialias = true;
	/* A raw pointer that is not owned: the brush must outlive any reader that dereferences it. */
	const FSlateBrush* HostBrush = nullptr;
};

/** The draw elements of one window's paint. */
class FSlateWindowElementList
{
public:
	FSlateWindowElementList() = default;

	/** Stand-in only: every element in the order drawn. */
	const TArray<FSlateDrawElement>& HostGetElements() const
	{
		/* Returned by reference, so a later HostAdd shows up in it but may move the elements;
		   don't keep pointers to them across one. */
		return Elements;
	}

	/** Stand-in only: records one element. */
	void HostAdd(const FSlateDrawElement& InElement)
	{
		Elements.Add(InElement);
	}

private:
	TArray<FSlateDrawElement> Elements;
};
