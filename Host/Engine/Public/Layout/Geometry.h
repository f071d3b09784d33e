#pragma once

#include "Layout/PaintGeometry.h"
#include "Rendering/SlateLayoutTransform.h"
#include "Types/SlateVector2.h"

/** A widget's place on screen: its local size and the transform from local to absolute space. */
struct FGeometry
{
	FGeometry() = default;

	/** Stand-in only: a geometry of the given local size whose local origin is at the given absolute point, at the given scale. */
	static FGeometry HostMake(const FVector2f& InLocalSize, const FVector2f& InAbsolutePosition = FVector2f(0.0f, 0.0f), float InScale = 1.0f)
	{
		FGeometry Result;
		Result.Size = InLocalSize;
		Result.AbsolutePosition = InAbsolutePosition;
		Result.Scale = InScale;
		return Result;
	}

	UE::Slate::FDeprecateVector2DResult GetLocalSize() const
	{
		return Size;
	}

	UE::Slate::FDeprecateVector2DResult GetAbsolutePosition() const
	{
		return AbsolutePosition;
	}

	UE::Slate::FDeprecateVector2DResult AbsoluteToLocal(UE::Slate::FDeprecateVector2DParameter AbsoluteCoordinate) const
	{
		return FVector2f((AbsoluteCoordinate.X - AbsolutePosition.X) / Scale, (AbsoluteCoordinate.Y - AbsolutePosition.Y) / Scale);
	}

	UE::Slate::FDeprecateVector2DResult LocalToAbsolute(UE::Slate::FDeprecateVector2DParameter LocalCoordinate) const
	{
		return FVector2f(AbsolutePosition.X + LocalCoordinate.X * Scale, AbsolutePosition.Y + LocalCoordinate.Y * Scale);
	}

	FPaintGeometry ToPaintGeometry() const
	{
		return FPaintGeometry(AbsolutePosition, Size, Scale);
	}

	FPaintGeometry ToPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& InLocalSize, const FSlateLayoutTransform& InLayoutTransform) const
	{
		const FVector2f Offset = InLayoutTransform.GetTranslation();
		return FPaintGeometry(FVector2f(AbsolutePosition.X + Offset.X * Scale, AbsolutePosition.Y + Offset.Y * Scale), InLocalSize,
			Scale * InLayoutTransform.GetScale());
	}

	FPaintGeometry ToPaintGeometry(const FSlateLayoutTransform& InLayoutTransform) const
	{
		return ToPaintGeometry(Size, InLayoutTransform);
	}

	/** Local size, in slate units. */
	FVector2f Size;

	FVector2f AbsolutePosition;

	float Scale = 1.0f;
};
