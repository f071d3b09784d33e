#pragma once

#include "Math/MathFwd.h"
#include "Math/Vector.h"

namespace UE::Math
{
	/** An axis-aligned box and a sphere around the same origin; FBoxSphereBounds is the double-precision one. */
	template<typename T, typename TExtent>
	struct TBoxSphereBounds
	{
		/** The centre of both the box and the sphere. */
		TVector<T> Origin;

		/** Half the box's size along each axis. */
		TVector<TExtent> BoxExtent;

		TExtent SphereRadius;

		/** Leaves the values uninitialised, as the engine does. */
		TBoxSphereBounds() = default;

		TBoxSphereBounds(const TVector<T>& InOrigin, const TVector<TExtent>& InBoxExtent, TExtent InSphereRadius)
			: Origin(InOrigin)
			, BoxExtent(InBoxExtent)
			, SphereRadius(InSphereRadius)
		{
		}

		/** Whether the origin, the extent or the radius holds a NaN or an infinity. */
		bool ContainsNaN() const
		{
			return Origin.ContainsNaN() || BoxExtent.ContainsNaN() || !std::isfinite(SphereRadius);
		}
	};
}
