#pragma once

#include "HAL/Platform.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace UE::Math
{
	/** An orientation as pitch, yaw and roll in degrees; FRotator is the double-precision one. */
	template<typename T>
	struct TRotator
	{
		/** Rotation around the right axis (up and down), degrees. */
		T Pitch;

		/** Rotation around the up axis (left and right), degrees. */
		T Yaw;

		/** Rotation around the forward axis, degrees. */
		T Roll;

		/** Leaves the components uninitialised, as the engine does. */
		TRotator() = default;

		explicit constexpr TRotator(T InF)
			: Pitch(InF)
			, Yaw(InF)
			, Roll(InF)
		{
		}

		constexpr TRotator(T InPitch, T InYaw, T InRoll)
			: Pitch(InPitch)
			, Yaw(InYaw)
			, Roll(InRoll)
		{
		}

		static const TRotator<T> ZeroRotator;

		TRotator operator+(const TRotator& R) const { return TRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
		TRotator operator-(const TRotator& R) const { return TRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
		bool operator==(const TRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
		bool operator!=(const TRotator& R) const { return !(*this == R); }

		/** Whether each component matches within the tolerance, after bringing both into the same winding. */
		bool Equals(const TRotator& R, T Tolerance = static_cast<T>(1.e-4f)) const
		{
			return std::abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && std::abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
				&& std::abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
		}

		/** Whether any component is NaN or infinite. */
		bool ContainsNaN() const
		{
			return !std::isfinite(Pitch) || !std::isfinite(Yaw) || !std::isfinite(Roll);
		}

		/** The unit vector this rotation points the X axis along. */
		TVector<T> Vector() const
		{
			const T PitchNoWinding = FMath::Fmod(Pitch, static_cast<T>(360.0));
			const T YawNoWinding = FMath::Fmod(Yaw, static_cast<T>(360.0));
			const T PitchRadians = FMath::DegreesToRadians(PitchNoWinding);
			const T YawRadians = FMath::DegreesToRadians(YawNoWinding);
			const T CP = FMath::Cos(PitchRadians);
			const T SP = FMath::Sin(PitchRadians);
			const T CY = FMath::Cos(YawRadians);
			const T SY = FMath::Sin(YawRadians);
			return TVector<T>(CP * CY, CP * SY, SP);
		}

		/** The same rotation as a quaternion. Defined in Math/Quat.h. */
		TQuat<T> Quaternion() const;

		/** An angle brought into (-180, 180]. */
		static T NormalizeAxis(T Angle)
		{
			Angle = FMath::Fmod(Angle, static_cast<T>(360.0));
			if (Angle < 0)
			{
				Angle += static_cast<T>(360.0);
			}
			if (Angle > static_cast<T>(180.0))
			{
				Angle -= static_cast<T>(360.0);
			}
			return Angle;
		}
	};

	template<typename T> inline const TRotator<T> TRotator<T>::ZeroRotator(0, 0, 0);

	template<typename T>
	TRotator<T> TVector<T>::ToOrientationRotator() const
	{
		TRotator<T> Result;
		Result.Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
		Result.Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)));
		Result.Roll = 0;
		return Result;
	}

	template<typename T>
	TRotator<T> TVector<T>::Rotation() const
	{
		return ToOrientationRotator();
	}
}
