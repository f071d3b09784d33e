/*
 * Defines the quaternion type and both directions of its conversion to pitch, yaw and roll.
 * Rotator.h declares Quaternion() but its body is here, after TQuat is complete, so code that
 * calls it needs this header.
 */
#pragma once

#include "HAL/Platform.h"
#include "Math/MathFwd.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"

namespace UE::Math
{
	/** A rotation as a unit quaternion; FQuat is the double-precision one. */
	template<typename T>
	struct alignas(16) TQuat
	{
		T X;
		T Y;
		T Z;
		T W;

		/** Leaves the components uninitialised, as the engine does. */
		TQuat() = default;

		constexpr TQuat(T InX, T InY, T InZ, T InW)
			: X(InX)
			, Y(InY)
			, Z(InZ)
			, W(InW)
		{
		}

		explicit TQuat(const TRotator<T>& R)
		{
			*this = R.Quaternion();
		}

		static const TQuat<T> Identity;

		/** Whether both describe the same rotation within the tolerance (q and -q count as equal). */
		bool Equals(const TQuat& Q, T Tolerance = static_cast<T>(1.e-4f)) const
		{
			const bool bSame = std::abs(X - Q.X) <= Tolerance && std::abs(Y - Q.Y) <= Tolerance && std::abs(Z - Q.Z) <= Tolerance
				&& std::abs(W - Q.W) <= Tolerance;
			/* Negating all four components leaves the rotation unchanged, so sums near zero also
			   count as a match: (0, 0, 0, 1) equals (0, 0, 0, -1). */
			const bool bNegated = std::abs(X + Q.X) <= Tolerance && std::abs(Y + Q.Y) <= Tolerance && std::abs(Z + Q.Z) <= Tolerance
				&& std::abs(W + Q.W) <= Tolerance;
			return bSame || bNegated;
		}

		bool IsIdentity(T Tolerance = static_cast<T>(1.e-8)) const
		{
			/* The default tolerance of 1e-8 is far tighter than the 1e-4 of Equals. */
			return Equals(Identity, Tolerance);
		}

		/** The same rotation as pitch, yaw and roll in degrees. */
		TRotator<T> Rotator() const
		{
			/* Half the sine of the pitch, so within [-0.5, 0.5] for a unit quaternion; a pitch of
			   30 degrees gives 0.25. */
			const T SingularityTest = Z * X - W * Y;
			const T YawY = static_cast<T>(2.0) * (W * Z + X * Y);
			const T YawX = static_cast<T>(1.0) - static_cast<T>(2.0) * (Y * Y + Z * Z);
			/* Corresponds to a pitch of about 89.92 degrees. */
			const T SingularityThreshold = static_cast<T>(0.4999995);
			const T RadToDeg = static_cast<T>(180.0 / UE_DOUBLE_PI);
			TRotator<T> Result;
			/* Near straight up or down, yaw and roll turn about the same axis and only their
			   combination is defined. Pitch is pinned to 90 or -90, and roll is derived from the
			   chosen yaw so that the pair still describes the rotation. */
			if (SingularityTest < -SingularityThreshold)
			{
				Result.Pitch = static_cast<T>(-90.0);
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				Result.Roll = TRotator<T>::NormalizeAxis(-Result.Yaw - static_cast<T>(2.0) * FMath::Atan2(X, W) * RadToDeg);
			}
			else if (SingularityTest > SingularityThreshold)
			{
				Result.Pitch = static_cast<T>(90.0);
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				Result.Roll = TRotator<T>::NormalizeAxis(Result.Yaw - static_cast<T>(2.0) * FMath::Atan2(X, W) * RadToDeg);
			}
			else
			{
				Result.Pitch = FMath::Asin(static_cast<T>(2.0) * SingularityTest) * RadToDeg;
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				Result.Roll = FMath::Atan2(static_cast<T>(-2.0) * (W * X + Y * Z), static_cast<T>(1.0) - static_cast<T>(2.0) * (X * X + Y * Y)) * RadToDeg;
			}
			return Result;
		}
	};

	/* The constexpr constructor makes this constant-initialised, so it is ready before dynamic
	   initialisers that copy it, such as the one for TTransform::Identity. */
	template<typename T> inline const TQuat<T> TQuat<T>::Identity(0, 0, 0, 1);

	template<typename T>
	TQuat<T> TRotator<T>::Quaternion() const
	{
		/* Converts degrees to radians and halves them in one factor, as quaternions use half
		   angles. */
		const T DegToHalfRad = static_cast<T>(UE_DOUBLE_PI / 360.0);
		/* Whole turns are removed first; otherwise 360 degrees would become a half angle of 180
		   and flip the quaternion's sign. */
		const T SP = FMath::Sin(FMath::Fmod(Pitch, static_cast<T>(360.0)) * DegToHalfRad);
		const T CP = FMath::Cos(FMath::Fmod(Pitch, static_cast<T>(360.0)) * DegToHalfRad);
		const T SY = FMath::Sin(FMath::Fmod(Yaw, static_cast<T>(360.0)) * DegToHalfRad);
		const T CY = FMath::Cos(FMath::Fmod(Yaw, static_cast<T>(360.0)) * DegToHalfRad);
		const T SR = FMath::Sin(FMath::Fmod(Roll, static_cast<T>(360.0)) * DegToHalfRad);
		const T CR = FMath::Cos(FMath::Fmod(Roll, static_cast<T>(360.0)) * DegToHalfRad);
		/* A yaw of 90 alone gives about (0, 0, 0.7071, 0.7071). */
		return TQuat<T>(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY, CR * CP * CY + SR * SP * SY);
	}
}
