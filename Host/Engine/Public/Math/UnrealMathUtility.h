/*
 * Supplies the numeric constants and the stateless math helpers that the rotation types build on,
 * along with random helpers that share the C library generator. Many functions come as a float and
 * a double overload, so the argument's type picks the precision and sometimes the width of the
 * result. The wrappers also settle edge cases the standard functions leave open, such as a zero
 * divisor in Fmod or an Asin input just past 1.
 */
#pragma once

#include "HAL/Platform.h"
#include "Math/NumericLimits.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

#undef PI
/* These constants carry the f suffix, so using one in double arithmetic keeps only float accuracy;
   the UE_DOUBLE_ set is for that. */
#define UE_PI 					(3.1415926535897932f)
#define UE_SMALL_NUMBER			(1.e-8f)
#define UE_KINDA_SMALL_NUMBER	(1.e-4f)
/* Just under the largest float, so even doubling it overflows to infinity. */
#define UE_BIG_NUMBER			(3.4e+38f)
#define UE_EULERS_NUMBER		(2.71828182845904523536f)
#define UE_INV_PI				(0.31830988618f)
#define UE_HALF_PI				(1.57079632679f)
#define UE_TWO_PI				(6.28318530717f)
#define UE_MAX_FLT				(3.402823466e+38F)

#define UE_DOUBLE_PI					(3.141592653589793238462643383279502884197169399)
#define UE_DOUBLE_SMALL_NUMBER			(1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER	(1.e-4)
/* The same magnitude as the float constant, far below the largest double. */
#define UE_DOUBLE_BIG_NUMBER			(3.4e+38)
#define UE_DOUBLE_HALF_PI				(1.570796326794896619231321691639751442)
#define UE_DOUBLE_TWO_PI				(6.283185307179586476925286766559005768)

/* PI is undefined further up so that a definition from another header can't clash with this one.
   The names without a prefix are aliases, and PI is the float value. */
#define PI 					UE_PI
#define SMALL_NUMBER		UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER	UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER			UE_BIG_NUMBER
#define HALF_PI				UE_HALF_PI
#define DOUBLE_PI			UE_DOUBLE_PI
#define DOUBLE_SMALL_NUMBER	UE_DOUBLE_SMALL_NUMBER
#define DOUBLE_KINDA_SMALL_NUMBER UE_DOUBLE_KINDA_SMALL_NUMBER

/** Math helpers. */
struct FMath
{
	/** The larger of two values. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Max(const T A, const T B)
	{
		/* Returns B on a tie and also when either value is NaN, so the order of arguments matters
		   for NaN. */
		return (B < A) ? A : B;
	}

	/** The larger of two arithmetic values of different types, in their common type. */
	template<typename T, typename U>
		requires (!std::is_same_v<T, U> && std::is_arithmetic_v<T> && std::is_arithmetic_v<U>)
	[[nodiscard]] static constexpr FORCEINLINE std::common_type_t<T, U> Max(const T A, const U B)
	{
		using FCommon = std::common_type_t<T, U>;
		/* Mixing signed and unsigned can change values: int32 -1 with a uint32 becomes 4294967295
		   and wins. The explicit type makes both arguments equal in type, which rules out this
		   overload and ends in the one above. */
		return Max<FCommon>((FCommon)A, (FCommon)B);
	}

	/** The smaller of two values. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Min(const T A, const T B)
	{
		/* As in Max, a tie or a NaN yields B. */
		return (A < B) ? A : B;
	}

	/** The smaller of two arithmetic values of different types, in their common type. */
	template<typename T, typename U>
		requires (!std::is_same_v<T, U> && std::is_arithmetic_v<T> && std::is_arithmetic_v<U>)
	[[nodiscard]] static constexpr FORCEINLINE std::common_type_t<T, U> Min(const T A, const U B)
	{
		using FCommon = std::common_type_t<T, U>;
		/* An int32 paired with a float is compared as float, where integers beyond 16777216 may be
		   rounded. */
		return Min<FCommon>((FCommon)A, (FCommon)B);
	}

	/** The largest of three values. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	/** The smallest of three values. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	/** X limited to [MinValue, MaxValue]. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		/* The lower limit is applied last, so it wins if the limits are crossed: Clamp(5, 10, 0)
		   gives 10. A floating-point NaN for X comes out as MaxValue when the limits are in order. */
		return Max(Min(X, MaxValue), MinValue);
	}

	/** X limited to [MinValue, MaxValue], for arithmetic values of mixed types. */
	template<typename T, typename U, typename V>
		requires (!(std::is_same_v<T, U> && std::is_same_v<T, V>) && std::is_arithmetic_v<T> && std::is_arithmetic_v<U> && std::is_arithmetic_v<V>)
	[[nodiscard]] static constexpr FORCEINLINE std::common_type_t<T, U, V> Clamp(const T X, const U MinValue, const V MaxValue)
	{
		using FCommon = std::common_type_t<T, U, V>;
		return Clamp<FCommon>((FCommon)X, (FCommon)MinValue, (FCommon)MaxValue);
	}

	/** The absolute value. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Abs(const T A)
	{
		/* The lowest int32 has no positive counterpart, so callers must keep it out. */
		return (A < (T)0) ? -A : A;
	}

	/** 1, 0 or -1 by the sign of the value. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Sign(const T A)
	{
		/* NaN fails both comparisons and gives 0. */
		return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0);
	}

	/** A times A. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Square(const T A)
	{
		/* The result stays in T, so an int32 input must not exceed 46340 in magnitude. */
		return A * A;
	}

	/** A times A times A. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T Cube(const T A)
	{
		return A * A * A;
	}

	/* A negative input gives NaN. An integer argument is ambiguous between the float and double
	   overloads, so cast it first. */
	[[nodiscard]] static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	[[nodiscard]] static FORCEINLINE double Sqrt(double Value) { return std::sqrt(Value); }
	/* Zero gives infinity, so check the length before using this to normalise a vector. */
	[[nodiscard]] static FORCEINLINE float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	[[nodiscard]] static FORCEINLINE double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
	/* Angles are in radians here and in the inverse functions below; TRotator::Vector converts its
	   degrees first. */
	[[nodiscard]] static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	[[nodiscard]] static FORCEINLINE double Sin(double Value) { return std::sin(Value); }
	[[nodiscard]] static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	[[nodiscard]] static FORCEINLINE double Cos(double Value) { return std::cos(Value); }
	[[nodiscard]] static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	[[nodiscard]] static FORCEINLINE double Tan(double Value) { return std::tan(Value); }
	/* The input is limited to [-1, 1] because rounding can push a computed sine slightly past 1,
	   for which std::asin returns NaN. A NaN input fails both comparisons and is treated as 1. */
	[[nodiscard]] static FORCEINLINE float Asin(float Value) { return std::asin(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	[[nodiscard]] static FORCEINLINE double Asin(double Value) { return std::asin(Value < -1.0 ? -1.0 : (Value < 1.0 ? Value : 1.0)); }
	/* The same limiting as Asin: 1.0001 gives 0, and so does NaN. */
	[[nodiscard]] static FORCEINLINE float Acos(float Value) { return std::acos(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	[[nodiscard]] static FORCEINLINE double Acos(double Value) { return std::acos(Value < -1.0 ? -1.0 : (Value < 1.0 ? Value : 1.0)); }
	[[nodiscard]] static FORCEINLINE float Atan(float Value) { return std::atan(Value); }
	[[nodiscard]] static FORCEINLINE double Atan(double Value) { return std::atan(Value); }
	/* Y comes first. The signs of both arguments select the quadrant: Atan2(1, -1) is 135 degrees
	   in radians, while Atan(-1) is -45. */
	[[nodiscard]] static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }
	[[nodiscard]] static FORCEINLINE double Atan2(double Y, double X) { return std::atan2(Y, X); }
	/* A divisor within 1e-8 of zero gives 0 instead of NaN. The result keeps the sign of X, so
	   Fmod(-370, 360) is -10, which is why NormalizeAxis adds 360 to negative results. */
	[[nodiscard]] static FORCEINLINE float Fmod(float X, float Y) { return (std::fabs(Y) <= 1.e-8f) ? 0.f : std::fmod(X, Y); }
	[[nodiscard]] static FORCEINLINE double Fmod(double X, double Y) { return (std::fabs(Y) <= 1.e-8) ? 0.0 : std::fmod(X, Y); }
	/* A negative base with a fractional exponent gives NaN. */
	[[nodiscard]] static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	[[nodiscard]] static FORCEINLINE double Pow(double A, double B) { return std::pow(A, B); }
	[[nodiscard]] static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	[[nodiscard]] static FORCEINLINE double Exp(double Value) { return std::exp(Value); }
	[[nodiscard]] static FORCEINLINE float Exp2(float Value) { return std::exp2(Value); }
	[[nodiscard]] static FORCEINLINE double Exp2(double Value) { return std::exp2(Value); }
	/* Natural logarithm: zero gives negative infinity and a negative value NaN. */
	[[nodiscard]] static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	[[nodiscard]] static FORCEINLINE double Loge(double Value) { return std::log(Value); }
	/* Change of base, so LogX(2, 8) is about 3. The base must be positive and not 1, whose
	   logarithm is 0. */
	[[nodiscard]] static FORCEINLINE float LogX(float Base, float Value) { return std::log(Value) / std::log(Base); }
	[[nodiscard]] static FORCEINLINE double LogX(double Base, double Value) { return std::log(Value) / std::log(Base); }
	[[nodiscard]] static FORCEINLINE float Log2(float Value) { return std::log2(Value); }
	[[nodiscard]] static FORCEINLINE double Log2(double Value) { return std::log2(Value); }

	/** Radians converted to degrees. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE auto RadiansToDegrees(T const& RadVal) -> decltype(RadVal * (180.f / UE_PI))
	{
		/* The return type follows the multiplication, so an integer argument gives a float. */
		return RadVal * (180.f / UE_PI);
	}

	[[nodiscard]] static constexpr FORCEINLINE double RadiansToDegrees(double const& RadVal)
	{
		/* A double argument prefers this non-template overload, which keeps the full precision of
		   pi. */
		return RadVal * (180.0 / UE_DOUBLE_PI);
	}

	/** Degrees converted to radians. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE auto DegreesToRadians(T const& DegVal) -> decltype(DegVal * (UE_PI / 180.f))
	{
		return DegVal * (UE_PI / 180.f);
	}

	[[nodiscard]] static constexpr FORCEINLINE double DegreesToRadians(double const& DegVal)
	{
		/* Taken for double arguments, as in RadiansToDegrees. */
		return DegVal * (UE_DOUBLE_PI / 180.0);
	}

	/** Whether two values differ by at most the tolerance. */
	[[nodiscard]] static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		/* The tolerance is absolute, not relative. Neighbouring floats just above 1 are about
		   1.2e-7 apart, so the default of 1e-8 amounts to exact equality there; pass a larger one
		   for bigger values. NaN is not nearly equal to anything. */
		return Abs<float>(A - B) <= ErrorTolerance;
	}

	/** Whether two values differ by at most the tolerance. */
	[[nodiscard]] static FORCEINLINE bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		/* Doubles around 1e8 are already spaced wider than the default tolerance. */
		return Abs<double>(A - B) <= ErrorTolerance;
	}

	/** Whether a value is within the tolerance of zero. */
	[[nodiscard]] static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs<float>(Value) <= ErrorTolerance;
	}

	/** Whether a value is within the tolerance of zero. */
	[[nodiscard]] static FORCEINLINE bool IsNearlyZero(double Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return Abs<double>(Value) <= ErrorTolerance;
	}

	/* Drops the fraction toward zero, so -1.7 gives -1. The truncated value must fit in the result
	   type, since the cast is undefined otherwise; the same holds for the other conversions to
	   integers. */
	[[nodiscard]] static FORCEINLINE int32 TruncToInt32(float F) { return (int32)F; }
	[[nodiscard]] static FORCEINLINE int32 TruncToInt32(double F) { return (int32)F; }
	[[nodiscard]] static FORCEINLINE int32 TruncToInt(float F) { return (int32)F; }
	/* The double overload returns int64 where the float one returns int32, and FloorToInt,
	   CeilToInt and RoundToInt follow the same pattern. */
	[[nodiscard]] static FORCEINLINE int64 TruncToInt(double F) { return (int64)F; }
	[[nodiscard]] static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	[[nodiscard]] static FORCEINLINE double TruncToFloat(double F) { return std::trunc(F); }
	/* Rounds toward negative infinity before the cast, so -1.2 gives -2 where truncation gives -1. */
	[[nodiscard]] static FORCEINLINE int32 FloorToInt32(float F) { return (int32)std::floor(F); }
	[[nodiscard]] static FORCEINLINE int32 FloorToInt32(double F) { return (int32)std::floor(F); }
	[[nodiscard]] static FORCEINLINE int32 FloorToInt(float F) { return (int32)std::floor(F); }
	[[nodiscard]] static FORCEINLINE int64 FloorToInt(double F) { return (int64)std::floor(F); }
	[[nodiscard]] static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	[[nodiscard]] static FORCEINLINE double FloorToFloat(double F) { return std::floor(F); }
	[[nodiscard]] static FORCEINLINE double FloorToDouble(double F) { return std::floor(F); }
	/* Rounds toward positive infinity: 1.2 gives 2 and -1.7 gives -1. */
	[[nodiscard]] static FORCEINLINE int32 CeilToInt32(float F) { return (int32)std::ceil(F); }
	[[nodiscard]] static FORCEINLINE int32 CeilToInt32(double F) { return (int32)std::ceil(F); }
	[[nodiscard]] static FORCEINLINE int32 CeilToInt(float F) { return (int32)std::ceil(F); }
	[[nodiscard]] static FORCEINLINE int64 CeilToInt(double F) { return (int64)std::ceil(F); }
	[[nodiscard]] static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	[[nodiscard]] static FORCEINLINE double CeilToFloat(double F) { return std::ceil(F); }
	/* Adding a half and flooring sends ties upward: 2.5 gives 3 but -2.5 gives -2, unlike
	   std::round, which gives -3. */
	[[nodiscard]] static FORCEINLINE int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
	[[nodiscard]] static FORCEINLINE int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
	[[nodiscard]] static FORCEINLINE int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	[[nodiscard]] static FORCEINLINE int64 RoundToInt(double F) { return FloorToInt(F + 0.5); }
	[[nodiscard]] static FORCEINLINE float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	[[nodiscard]] static FORCEINLINE double RoundToFloat(double F) { return FloorToFloat(F + 0.5); }
	[[nodiscard]] static FORCEINLINE double RoundToDouble(double F) { return FloorToDouble(F + 0.5); }
	/* The names ending in 64 return int64 for float arguments too, which widen to double on the
	   call. */
	[[nodiscard]] static FORCEINLINE int64 TruncToInt64(double F) { return (int64)F; }
	[[nodiscard]] static FORCEINLINE int64 FloorToInt64(double F) { return (int64)std::floor(F); }
	[[nodiscard]] static FORCEINLINE int64 CeilToInt64(double F) { return (int64)std::ceil(F); }
	[[nodiscard]] static FORCEINLINE int64 RoundToInt64(double F) { return FloorToInt64(F + 0.5); }
	/* Measured from the floor, so Frac(-0.25) is 0.75. A tiny negative value can round up to
	   exactly 1. */
	[[nodiscard]] static FORCEINLINE float Frac(float Value) { return Value - FloorToFloat(Value); }
	[[nodiscard]] static FORCEINLINE double Frac(double Value) { return Value - FloorToFloat(Value); }

	/** Whether a value is neither infinite nor NaN. */
	[[nodiscard]] static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	[[nodiscard]] static FORCEINLINE bool IsFinite(double A) { return std::isfinite(A); }

	/** Whether a value is NaN. */
	[[nodiscard]] static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	[[nodiscard]] static FORCEINLINE bool IsNaN(double A) { return std::isnan(A); }

	/** A linear blend of A and B. */
	template<typename T, typename U>
	[[nodiscard]] static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha)
	{
		/* Alpha isn't limited to [0, 1], so Lerp(10, 20, 1.5f) extrapolates to 25. The cast back
		   to T truncates for integers: Lerp(0, 5, 0.5f) gives 2. */
		return (T)(A + Alpha * (B - A));
	}

	/** Where X lies between A and B, as a fraction. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T GetRangePct(T MinValue, T MaxValue, T Value)
	{
		const T Divisor = MaxValue - MinValue;
		/* An empty range would divide by zero, so it acts as a step: 1 from MaxValue upward, 0
		   below. Otherwise the result isn't limited, and 15 in the range 0 to 10 gives 1.5. */
		return (Divisor == (T)0) ? ((Value >= MaxValue) ? (T)1 : (T)0) : (Value - MinValue) / Divisor;
	}

	/** Whether a value is a power of two. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE bool IsPowerOfTwo(T Value)
	{
		/* Subtracting 1 flips the lowest set bit and the zeros beneath it, so the result is 0 when
		   a single bit is set: 8 & 7 = 0, but 6 & 5 = 4. Zero passes as well. */
		return ((Value & (Value - 1)) == (T)0);
	}

	/** Dividend / Divisor, rounded up. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor)
	{
		/* Meant for integers with a non-negative dividend and a positive divisor: (7 + 4 - 1) / 4
		   = 2, and 8 / 4 stays 2. The sum must fit in T. */
		return (Dividend + Divisor - 1) / Divisor;
	}

	/** Dividend / Divisor, rounded down. */
	template<typename T>
	[[nodiscard]] static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor)
	{
		/* Integer division drops the fraction, which matches a floor for non-negative operands: 7
		   / 4 = 1. */
		return Dividend / Divisor;
	}

	/** A random integer in [0, RAND_MAX]. */
	[[nodiscard]] static FORCEINLINE int32 Rand()
	{
		/* Uses the generator state of the C library, which the other random helpers draw from
		   through this call. */
		return std::rand();
	}

	/** Seeds the random number generator. */
	static FORCEINLINE void RandInit(int32 Seed)
	{
		/* Repeating a seed repeats the sequence, but other callers of std::rand in the process
		   advance the same state. */
		std::srand((unsigned int)Seed);
	}

	/** A random float in [0, 1). */
	[[nodiscard]] static FORCEINLINE float FRand()
	{
		/* Kept to 24 bits so that each value converts to float exactly. The highest result is then
		   16777215 / 16777216, whereas a wider integer could round up and give 1. */
		constexpr int32 RandMax = 0x00ffffff < RAND_MAX ? 0x00ffffff : RAND_MAX;
		return (float)(Rand() & RandMax) / ((float)RandMax + 1.0f);
	}

	/** A random integer in [0, A). */
	[[nodiscard]] static FORCEINLINE int32 RandHelper(int32 A)
	{
		/* Converting a large A to float can round it up, so the result is capped at A - 1. Zero or
		   a negative A gives 0. */
		return A > 0 ? Min(TruncToInt(FRand() * (float)A), A - 1) : 0;
	}

	/** A random integer in [Min, Max], both included. */
	[[nodiscard]] static FORCEINLINE int32 RandRange(int32 Min, int32 Max)
	{
		/* The extra 1 makes Max reachable: for 3 to 5 the range is 3, the helper returns 0 to 2,
		   and the sum is 3 to 5. If Max is below Min, the helper returns 0 and the result is Min.
		   The range must fit in an int32. */
		const int32 Range = (Max - Min) + 1;
		return Min + RandHelper(Range);
	}

	/** A random float in [InMin, InMax]. */
	[[nodiscard]] static FORCEINLINE float FRandRange(float InMin, float InMax)
	{
		return InMin + (InMax - InMin) * FRand();
	}

	/** A random double in [InMin, InMax]. */
	[[nodiscard]] static FORCEINLINE double FRandRange(double InMin, double InMax)
	{
		/* The fraction comes from the float FRand, so there are at most 16777216 distinct steps
		   however wide the range is. */
		return InMin + (InMax - InMin) * (double)FRand();
	}

	/** A random bool. */
	[[nodiscard]] static FORCEINLINE bool RandBool()
	{
		return (RandRange(0, 1) == 1);
	}

	/** Rounds to the nearest multiple of the grid size. */
	template<typename T>
	[[nodiscard]] static FORCEINLINE T GridSnap(T Location, T Grid)
	{
		/* Adding half a cell before the floor sends ties upward: with a grid of 5, 7 gives 5, 7.5
		   gives 10 and -7.5 gives -5. A zero grid returns the location unchanged, which avoids
		   dividing by zero. */
		return (Grid == (T)0) ? Location : (FloorToFloat((Location + (T)0.5 * Grid) / Grid) * Grid);
	}
};
