#pragma once

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

/** Tick constants of time spans; a tick is 100 nanoseconds. */
namespace ETimespan
{
	inline constexpr int64 NanosecondsPerTick = 100;
	inline constexpr int64 TicksPerDay = 864000000000;
	inline constexpr int64 TicksPerHour = 36000000000;
	inline constexpr int64 TicksPerMicrosecond = 10;
	inline constexpr int64 TicksPerMillisecond = 10000;
	inline constexpr int64 TicksPerMinute = 600000000;
	inline constexpr int64 TicksPerSecond = 10000000;
	inline constexpr int64 TicksPerWeek = 6048000000000;
	inline constexpr int64 TicksPerYear = 365 * TicksPerDay;
	inline constexpr int64 MaxTicks = 9223372036854775807;
	inline constexpr int64 MinTicks = -9223372036854775807 - 1;
}

/** A time interval in ticks of 100 nanoseconds. */
struct FTimespan
{
	/** Zero. */
	FTimespan()
		: Ticks(0)
	{
	}

	/** A span of ticks. */
	FTimespan(int64 InTicks)
		: Ticks(InTicks)
	{
	}

	/** A span of hours, minutes and seconds. */
	FTimespan(int32 Hours, int32 Minutes, int32 Seconds)
		: Ticks(ETimespan::TicksPerHour * Hours + ETimespan::TicksPerMinute * Minutes + ETimespan::TicksPerSecond * Seconds)
	{
	}

	/** A span of days, hours, minutes, seconds and nanoseconds. */
	FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano = 0)
		: Ticks(ETimespan::TicksPerDay * Days + ETimespan::TicksPerHour * Hours + ETimespan::TicksPerMinute * Minutes + ETimespan::TicksPerSecond * Seconds + FractionNano / ETimespan::NanosecondsPerTick)
	{
	}

	[[nodiscard]] FTimespan operator+(const FTimespan& Other) const { return FTimespan(Ticks + Other.Ticks); }
	[[nodiscard]] FTimespan operator-(const FTimespan& Other) const { return FTimespan(Ticks - Other.Ticks); }
	[[nodiscard]] FTimespan operator-() const { return FTimespan(-Ticks); }
	[[nodiscard]] FTimespan operator*(double Scalar) const { return FTimespan((int64)((double)Ticks * Scalar)); }
	FTimespan& operator+=(const FTimespan& Other) { Ticks += Other.Ticks; return *this; }
	FTimespan& operator-=(const FTimespan& Other) { Ticks -= Other.Ticks; return *this; }

	[[nodiscard]] bool operator==(const FTimespan& Other) const { return Ticks == Other.Ticks; }
	[[nodiscard]] bool operator!=(const FTimespan& Other) const { return Ticks != Other.Ticks; }
	[[nodiscard]] bool operator<(const FTimespan& Other) const { return Ticks < Other.Ticks; }
	[[nodiscard]] bool operator<=(const FTimespan& Other) const { return Ticks <= Other.Ticks; }
	[[nodiscard]] bool operator>(const FTimespan& Other) const { return Ticks > Other.Ticks; }
	[[nodiscard]] bool operator>=(const FTimespan& Other) const { return Ticks >= Other.Ticks; }

	/** The number of ticks. */
	[[nodiscard]] int64 GetTicks() const { return Ticks; }

	/** The days part. */
	[[nodiscard]] int32 GetDays() const { return (int32)(Ticks / ETimespan::TicksPerDay); }

	/** The hours part, 0 to 23. */
	[[nodiscard]] int32 GetHours() const { return (int32)((Ticks / ETimespan::TicksPerHour) % 24); }

	/** The minutes part, 0 to 59. */
	[[nodiscard]] int32 GetMinutes() const { return (int32)((Ticks / ETimespan::TicksPerMinute) % 60); }

	/** The seconds part, 0 to 59. */
	[[nodiscard]] int32 GetSeconds() const { return (int32)((Ticks / ETimespan::TicksPerSecond) % 60); }

	/** The whole span in days. */
	[[nodiscard]] double GetTotalDays() const { return (double)Ticks / (double)ETimespan::TicksPerDay; }

	/** The whole span in hours. */
	[[nodiscard]] double GetTotalHours() const { return (double)Ticks / (double)ETimespan::TicksPerHour; }

	/** The whole span in minutes. */
	[[nodiscard]] double GetTotalMinutes() const { return (double)Ticks / (double)ETimespan::TicksPerMinute; }

	/** The whole span in seconds. */
	[[nodiscard]] double GetTotalSeconds() const { return (double)Ticks / (double)ETimespan::TicksPerSecond; }

	/** The whole span in milliseconds. */
	[[nodiscard]] double GetTotalMilliseconds() const { return (double)Ticks / (double)ETimespan::TicksPerMillisecond; }

	/** The whole span in microseconds. */
	[[nodiscard]] double GetTotalMicroseconds() const { return (double)Ticks / (double)ETimespan::TicksPerMicrosecond; }

	/** Whether the span is zero. */
	[[nodiscard]] bool IsZero() const { return Ticks == 0; }

	[[nodiscard]] static FTimespan FromDays(double Days) { return FromUnits(Days, ETimespan::TicksPerDay); }
	[[nodiscard]] static FTimespan FromHours(double Hours) { return FromUnits(Hours, ETimespan::TicksPerHour); }
	[[nodiscard]] static FTimespan FromMinutes(double Minutes) { return FromUnits(Minutes, ETimespan::TicksPerMinute); }
	[[nodiscard]] static FTimespan FromSeconds(double Seconds) { return FromUnits(Seconds, ETimespan::TicksPerSecond); }
	[[nodiscard]] static FTimespan FromMilliseconds(double Milliseconds) { return FromUnits(Milliseconds, ETimespan::TicksPerMillisecond); }
	[[nodiscard]] static FTimespan FromMicroseconds(double Microseconds) { return FromUnits(Microseconds, ETimespan::TicksPerMicrosecond); }

	/** The longest span. */
	[[nodiscard]] static FTimespan MaxValue() { return FTimespan(ETimespan::MaxTicks); }

	/** The most negative span. */
	[[nodiscard]] static FTimespan MinValue() { return FTimespan(ETimespan::MinTicks); }

	/** A zero span. */
	[[nodiscard]] static FTimespan Zero() { return FTimespan(0); }

	friend uint32 GetTypeHash(const FTimespan& Timespan)
	{
		return GetTypeHash(Timespan.Ticks);
	}

private:
	/** Rounds a count of units to ticks, half away from zero. */
	static FTimespan FromUnits(double Units, int64 TicksPerUnit)
	{
		const double Value = Units * (double)TicksPerUnit;
		return FTimespan((int64)(Value < 0.0 ? Value - 0.5 : Value + 0.5));
	}

	int64 Ticks;
};
