#pragma once

#include "Math/Vector2D.h"
#include "UObject/NameTypes.h"

/** How an area is drawn. The stand-in keeps only the name it was looked up by. */
struct FSlateBrush
{
	FSlateBrush() = default;

	explicit FSlateBrush(const FName InResourceName)
		: ResourceName(InResourceName)
	{
	}

	const FName GetResourceName() const
	{
		return ResourceName;
	}

	FVector2D ImageSize = FVector2D(32.0, 32.0);

private:
	FName ResourceName;
};
