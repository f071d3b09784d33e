/*
 * Turns paint calls into recorded elements: each function fills a fresh FSlateDrawElement with its
 * kind, layer, geometry and tint plus what that kind needs, then hands it to the element list.
 * Nothing is drawn here.
 */
#include "Rendering/DrawElements.h"

void FSlateDrawElement::MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, TArray<FVector2f> Points,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint, bool bAntialias, float Thickness)
{
	FSlateDrawElement Element;
	Element.HostDrawEffects = InDrawEffects;
	Element.HostKind = EHostKind::Lines;
	Element.HostLayer = InLayer;
	Element.HostGeometry = PaintGeometry;
	// Points came in by value, so its storage can be moved into the element without a second copy.
	Element.HostPoints = MoveTemp(Points);
	Element.HostTint = InTint;
	Element.bHostAntialias = bAntialias;
	Element.HostThickness = Thickness;
	ElementList.HostAdd(Element);
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
	const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	FSlateDrawElement Element;
	Element.HostDrawEffects = InDrawEffects;
	Element.HostKind = EHostKind::Text;
	Element.HostLayer = InLayer;
	Element.HostGeometry = PaintGeometry;
	Element.HostText = InText;
	Element.HostFont = InFontInfo;
	Element.HostTint = InTint;
	ElementList.HostAdd(Element);
}

// The draw effects argument is not recorded for boxes, so HostDrawEffects keeps its default here,
// unlike for lines and text.
void FSlateDrawElement::MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
	ESlateDrawEffect, const FLinearColor& InTint)
{
	FSlateDrawElement Element;
	Element.HostKind = EHostKind::Box;
	Element.HostLayer = InLayer;
	Element.HostGeometry = PaintGeometry;
	Element.HostBrush = InBrush;
	Element.HostTint = InTint;
	ElementList.HostAdd(Element);
}
