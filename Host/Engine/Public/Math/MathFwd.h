/*
 * Declares the math templates ahead of their definitions so headers can name them without
 * including each other. Plain aliases such as FVector are double precision; holding one by value
 * still needs its full header.
 */
#pragma once

// Forward declarations and the double-precision names of the engine's math types.

namespace UE::Math
{
	template<typename T> struct TVector;
	template<typename T> struct TRotator;
	template<typename T> struct TQuat;
	template<typename T> struct TTransform;
	template<typename T, typename TExtent> struct TBoxSphereBounds;
}

using FVector = UE::Math::TVector<double>;
using FVector3f = UE::Math::TVector<float>;
using FVector3d = UE::Math::TVector<double>;
using FRotator = UE::Math::TRotator<double>;
using FRotator3f = UE::Math::TRotator<float>;
using FQuat = UE::Math::TQuat<double>;
using FTransform = UE::Math::TTransform<double>;
using FBoxSphereBounds = UE::Math::TBoxSphereBounds<double, double>;
