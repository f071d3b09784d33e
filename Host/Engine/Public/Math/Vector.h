#pragma once

#include <cmath>

#include "HAL/Platform.h"
#include "Math/MathFwd.h"

namespace UE::Math
{
	/** A three-component vector; FVector is the double-precision one. */
	template<typename T>
	struct TVector
	{
		T X;
		T Y;
		T Z;

		/** Leaves the components uninitialised, as the engine does. */
		TVector() = default;

		constexpr TVector(T InX, T InY, T InZ)
			: X(InX)
			, Y(InY)
			, Z(InZ)
		{
		}

		explicit constexpr TVector(T InF)
			: X(InF)
			, Y(InF)
			, Z(InF)
		{
		}

		static const TVector<T> ZeroVector;
		static const TVector<T> OneVector;

		TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
		TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
		TVector operator*(T Scale) const { return TVector(X * Scale, Y * Scale, Z * Scale); }
		TVector operator/(T Scale) const { return TVector(X / Scale, Y / Scale, Z / Scale); }
		TVector operator-() const { return TVector(-X, -Y, -Z); }
		TVector& operator+=(const TVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
		TVector& operator-=(const TVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
		bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
		bool operator!=(const TVector& V) const { return !(*this == V); }

		T Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }
		T SizeSquared() const { return X * X + Y * Y + Z * Z; }

		bool Equals(const TVector& V, T Tolerance = static_cast<T>(1.e-4f)) const
		{
			return std::abs(X - V.X) <= Tolerance && std::abs(Y - V.Y) <= Tolerance && std::abs(Z - V.Z) <= Tolerance;
		}

		/** Whether any component is NaN or infinite. */
		bool ContainsNaN() const
		{
			return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z);
		}

		bool IsZero() const
		{
			return X == T(0) && Y == T(0) && Z == T(0);
		}

		/** The rotation that points the X axis along this vector: yaw and pitch from atan2, no roll. Defined in Math/Rotator.h. */
		TRotator<T> ToOrientationRotator() const;

		/** Same as ToOrientationRotator. */
		TRotator<T> Rotation() const;
	};

	template<typename T> inline const TVector<T> TVector<T>::ZeroVector(0, 0, 0);
	template<typename T> inline const TVector<T> TVector<T>::OneVector(1, 1, 1);

	template<typename T, typename U>
	TVector<T> operator*(U Scale, const TVector<T>& V)
	{
		return V * static_cast<T>(Scale);
	}
}

// The rotator's members are defined next to it, which needs the vector complete first.
#include "Math/Rotator.h"
