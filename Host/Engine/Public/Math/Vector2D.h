/*
 * Componentwise 2D arithmetic, where FVector2D and FVector2d name the same double type and
 * FVector2f the float one.
 */
#pragma once

#include <cmath>

#include "HAL/Platform.h"

namespace UE::Math
{
	/** A two-component vector. */
	template<typename T>
	struct TVector2
	{
		T X;
		T Y;

		/* Zeroes both components, so a default-constructed vector can be read at once. */
		constexpr TVector2()
			: X(0)
			, Y(0)
		{
		}

		constexpr TVector2(T InX, T InY)
			: X(InX)
			, Y(InY)
		{
		}

		template<typename OtherType>
		explicit constexpr TVector2(const TVector2<OtherType>& From)
			: X(static_cast<T>(From.X))
			, Y(static_cast<T>(From.Y))
		{
		}

		static const TVector2<T> ZeroVector;
		/* Both components are 1, so its Size is about 1.414, not 1. */
		static const TVector2<T> UnitVector;

		TVector2 operator+(const TVector2& V) const { return TVector2(X + V.X, Y + V.Y); }
		TVector2 operator-(const TVector2& V) const { return TVector2(X - V.X, Y - V.Y); }
		TVector2 operator*(T Scale) const { return TVector2(X * Scale, Y * Scale); }
		TVector2 operator/(T Scale) const { return TVector2(X / Scale, Y / Scale); }
		TVector2 operator-() const { return TVector2(-X, -Y); }
		TVector2& operator+=(const TVector2& V) { X += V.X; Y += V.Y; return *this; }
		TVector2& operator-=(const TVector2& V) { X -= V.X; Y -= V.Y; return *this; }
		bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }

		T Size() const { return std::sqrt(X * X + Y * Y); }
		T SizeSquared() const { return X * X + Y * Y; }

		/* Tests each axis on its own, limit included: with tolerance 1, (0, 0) equals (1, 1)
		   although they lie 1.414 apart. A NaN component gives false. */
		bool Equals(const TVector2& V, T Tolerance = static_cast<T>(1.e-4f)) const
		{
			return std::abs(X - V.X) <= Tolerance && std::abs(Y - V.Y) <= Tolerance;
		}
	};

	template<typename T> inline const TVector2<T> TVector2<T>::ZeroVector(0, 0);
	template<typename T> inline const TVector2<T> TVector2<T>::UnitVector(1, 1);

	/* T is deduced from both arguments, so the scale must have exactly the component type: 2.0f *
	   FVector2D does not compile. */
	template<typename T>
	TVector2<T> operator*(T Scale, const TVector2<T>& V)
	{
		return V * Scale;
	}
}

using FVector2D = UE::Math::TVector2<double>;
using FVector2f = UE::Math::TVector2<float>;
using FVector2d = UE::Math::TVector2<double>;
