#pragma once

#include "Math/Vector2D.h"

namespace UE::Slate
{
	/** A parameter that takes either precision while the engine moves from double to float vectors. */
	struct FDeprecateVector2DParameter : public FVector2f
	{
		FDeprecateVector2DParameter() = default;

		FDeprecateVector2DParameter(const FVector2f& InValue)
			: FVector2f(InValue)
		{
		}

		FDeprecateVector2DParameter(const FVector2d& InValue)
			: FVector2f(static_cast<float>(InValue.X), static_cast<float>(InValue.Y))
		{
		}

		FDeprecateVector2DParameter(float InX, float InY)
			: FVector2f(InX, InY)
		{
		}
	};

	/** A single-precision result that also converts to a double-precision vector. */
	struct FDeprecateVector2DResult : public FVector2f
	{
		FDeprecateVector2DResult() = default;

		FDeprecateVector2DResult(const FVector2f& InValue)
			: FVector2f(InValue)
		{
		}

		operator FVector2d() const
		{
			return FVector2d(X, Y);
		}
	};
}
