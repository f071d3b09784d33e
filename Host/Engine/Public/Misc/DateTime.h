#pragma once

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Misc/Timespan.h"
#include "Templates/TypeHash.h"

/** Days of the week. */
enum class EDayOfWeek
{
	Monday = 0,
	Tuesday,
	Wednesday,
	Thursday,
	Friday,
	Saturday,
	Sunday
};

/** Months of the year. */
enum class EMonthOfYear
{
	January = 1,
	February,
	March,
	April,
	May,
	June,
	July,
	August,
	September,
	October,
	November,
	December
};

/** A date and time in ticks of 100 nanoseconds since 0001-01-01 00:00:00, with no time zone. */
struct FDateTime
{
	/** Ticks 0 (0001-01-01 00:00:00). */
	FDateTime()
		: Ticks(0)
	{
	}

	/** A number of ticks. */
	FDateTime(int64 InTicks)
		: Ticks(InTicks)
	{
	}

	/** A calendar date and time; the parts must be valid. */
	FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0, int32 Millisecond = 0);

	[[nodiscard]] FDateTime operator+(const FTimespan& Other) const { return FDateTime(Ticks + Other.GetTicks()); }
	FDateTime& operator+=(const FTimespan& Other) { Ticks += Other.GetTicks(); return *this; }
	[[nodiscard]] FTimespan operator-(const FDateTime& Other) const { return FTimespan(Ticks - Other.Ticks); }
	[[nodiscard]] FDateTime operator-(const FTimespan& Other) const { return FDateTime(Ticks - Other.GetTicks()); }
	FDateTime& operator-=(const FTimespan& Other) { Ticks -= Other.GetTicks(); return *this; }

	[[nodiscard]] bool operator==(const FDateTime& Other) const { return Ticks == Other.Ticks; }
	[[nodiscard]] bool operator!=(const FDateTime& Other) const { return Ticks != Other.Ticks; }
	[[nodiscard]] bool operator<(const FDateTime& Other) const { return Ticks < Other.Ticks; }
	[[nodiscard]] bool operator<=(const FDateTime& Other) const { return Ticks <= Other.Ticks; }
	[[nodiscard]] bool operator>(const FDateTime& Other) const { return Ticks > Other.Ticks; }
	[[nodiscard]] bool operator>=(const FDateTime& Other) const { return Ticks >= Other.Ticks; }

	/** The date alone, at midnight. */
	[[nodiscard]] FDateTime GetDate() const { return FDateTime(Ticks - (Ticks % ETimespan::TicksPerDay)); }

	/** Writes the year, month and day. */
	void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;

	[[nodiscard]] int32 GetDay() const;
	[[nodiscard]] EDayOfWeek GetDayOfWeek() const;
	[[nodiscard]] int32 GetDayOfYear() const;
	[[nodiscard]] int32 GetHour() const { return (int32)((Ticks / ETimespan::TicksPerHour) % 24); }
	[[nodiscard]] int32 GetHour12() const;
	[[nodiscard]] int32 GetMillisecond() const { return (int32)((Ticks / ETimespan::TicksPerMillisecond) % 1000); }
	[[nodiscard]] int32 GetMinute() const { return (int32)((Ticks / ETimespan::TicksPerMinute) % 60); }
	[[nodiscard]] int32 GetMonth() const;
	[[nodiscard]] EMonthOfYear GetMonthOfYear() const { return (EMonthOfYear)GetMonth(); }
	[[nodiscard]] int32 GetSecond() const { return (int32)((Ticks / ETimespan::TicksPerSecond) % 60); }
	[[nodiscard]] int64 GetTicks() const { return Ticks; }
	[[nodiscard]] FTimespan GetTimeOfDay() const { return FTimespan(Ticks % ETimespan::TicksPerDay); }
	[[nodiscard]] int32 GetYear() const;
	[[nodiscard]] bool IsAfternoon() const { return GetHour() >= 12; }
	[[nodiscard]] bool IsMorning() const { return GetHour() < 12; }

	/** Formatted as "%Y.%m.%d-%H.%M.%S". */
	[[nodiscard]] FString ToString() const;

	/** Formatted with %Y %y %m %d %D %H %h %M %S %s %a %A; other characters are copied. Null gives "". */
	[[nodiscard]] FString ToString(const TCHAR* Format) const;

	/** Formatted as "YYYY-MM-DDTHH:MM:SS.sssZ". */
	[[nodiscard]] FString ToIso8601() const;

	/** Seconds since 1970-01-01 00:00:00. */
	[[nodiscard]] int64 ToUnixTimestamp() const;

	/** The Julian day. */
	[[nodiscard]] double GetJulianDay() const { return 1721425.5 + (double)Ticks / (double)ETimespan::TicksPerDay; }

	/** The number of days in a month. */
	[[nodiscard]] static int32 DaysInMonth(int32 Year, int32 Month);

	/** The number of days in a year. */
	[[nodiscard]] static int32 DaysInYear(int32 Year) { return IsLeapYear(Year) ? 366 : 365; }

	/** Whether a year is a leap year. */
	[[nodiscard]] static bool IsLeapYear(int32 Year);

	/** The latest date. */
	[[nodiscard]] static FDateTime MaxValue() { return FDateTime(3652059 * ETimespan::TicksPerDay - 1); }

	/** The earliest date (ticks 0). */
	[[nodiscard]] static FDateTime MinValue() { return FDateTime(0); }

	/** The local date and time. */
	[[nodiscard]] static FDateTime Now();

	/** The UTC date and time. */
	[[nodiscard]] static FDateTime UtcNow();

	/** Today's local date. */
	[[nodiscard]] static FDateTime Today() { return Now().GetDate(); }

	/** The date of a number of seconds since 1970-01-01 00:00:00. */
	[[nodiscard]] static FDateTime FromUnixTimestamp(int64 UnixTime);

	/** Whether the parts make a valid date. */
	[[nodiscard]] static bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond);

	friend uint32 GetTypeHash(const FDateTime& DateTime)
	{
		return GetTypeHash(DateTime.Ticks);
	}

private:
	int64 Ticks;
};
