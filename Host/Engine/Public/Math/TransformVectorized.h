/*
 * Combines a rotation, a translation and a scale, and hands each back through a getter. The
 * constructors set all three parts, so a default transform is the identity, unlike a default
 * TQuat. Rotators are turned into quaternions on the way in and rebuilt on the way out.
 */
#pragma once

#include "Math/MathFwd.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

namespace UE::Math
{
	/** Rotation, translation and non-uniform scale; FTransform is the double-precision one. */
	template<typename T>
	struct alignas(16) TTransform
	{
		/** The identity. */
		TTransform()
			: Rotation(TQuat<T>::Identity)
			, Translation(TVector<T>::ZeroVector)
			, Scale3D(TVector<T>::OneVector)
		{
		}

		/** Identity rotation, scale 1 and the given translation. */
		explicit TTransform(const TVector<T>& InTranslation)
			: Rotation(TQuat<T>::Identity)
			, Translation(InTranslation)
			, Scale3D(TVector<T>::OneVector)
		{
		}

		explicit TTransform(const TRotator<T>& InRotation)
			: Rotation(InRotation.Quaternion())
			, Translation(TVector<T>::ZeroVector)
			, Scale3D(TVector<T>::OneVector)
		{
		}

		TTransform(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>::OneVector)
			: Rotation(InRotation)
			, Translation(InTranslation)
			, Scale3D(InScale3D)
		{
		}

		TTransform(const TRotator<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>::OneVector)
			: Rotation(InRotation.Quaternion())
			, Translation(InTranslation)
			, Scale3D(InScale3D)
		{
		}

		static const TTransform<T> Identity;

		TQuat<T> GetRotation() const
		{
			return Rotation;
		}

		TRotator<T> Rotator() const
		{
			/* Rebuilt from the quaternion on each call, so the angles may differ from those passed
			   in: a yaw of 270 comes back as about -90. */
			return Rotation.Rotator();
		}

		TVector<T> GetTranslation() const
		{
			return Translation;
		}

		TVector<T> GetLocation() const
		{
			return Translation;
		}

		TVector<T> GetScale3D() const
		{
			return Scale3D;
		}

	private:
		/* There are no setters, so changing one part means building a new transform from the
		   getters and assigning it. */
		TQuat<T> Rotation;
		TVector<T> Translation;
		TVector<T> Scale3D;
	};

	/* Filled by the default constructor. */
	template<typename T> inline const TTransform<T> TTransform<T>::Identity;
}
