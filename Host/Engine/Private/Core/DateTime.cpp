/*
 * Converts between calendar dates and a tick count that starts at 0001-01-01, and formats,
 * validates and reads the clock. Two helpers do the calendar arithmetic in days from 1970-01-01,
 * and EpochDays shifts between that origin and the tick origin. The date getters go back through
 * the same helpers, so nothing but Ticks has to be kept in step.
 */
#include "Misc/DateTime.h"

#include <chrono>
#include <ctime>

namespace
{
	/** Days from 1970-01-01 to a proleptic Gregorian date. */
	constexpr int64 DaysFromCivil(int64 Year, int64 Month, int64 Day)
	{
		// Years are counted from March, which puts the leap day last. January and February
		// therefore belong to the year before.
		Year -= Month <= 2 ? 1 : 0;
		// Division truncates toward zero, so negative years are shifted first to round down to
		// their 400-year era of 146097 days.
		const int64 Era = (Year >= 0 ? Year : Year - 399) / 400;
		const int64 YearOfEra = Year - Era * 400;
		// The 153 and 5 reproduce the 31 and 30 day pattern of months from March. 1 January is
		// month 10 and yields day 306.
		const int64 DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
		const int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
		// For 1970-01-01 this is 4 * 146097 + 135080 - 719468 = 0.
		return Era * 146097 + DayOfEra - 719468;
	}

	/** A proleptic Gregorian date from days since 1970-01-01. */
	void CivilFromDays(int64 Days, int32& OutYear, int32& OutMonth, int32& OutDay)
	{
		Days += 719468;
		const int64 Era = (Days >= 0 ? Days : Days - 146096) / 146097;
		const int64 DayOfEra = Days - Era * 146097;
		// Takes out the leap days before dividing by 365. Day 135080 of an era gives 134991 / 365,
		// year 369.
		const int64 YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
		const int64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
		const int64 MonthPart = (5 * DayOfYear + 2) / 153;
		const int64 Day = DayOfYear - (153 * MonthPart + 2) / 5 + 1;
		const int64 Month = MonthPart < 10 ? MonthPart + 3 : MonthPart - 9;
		// Undoes the March start: era 4, year 369 and January give 1600 + 369 + 1 = 1970.
		OutYear = (int32)(YearOfEra + Era * 400 + (Month <= 2 ? 1 : 0));
		OutMonth = (int32)Month;
		OutDay = (int32)Day;
	}

	/** Days from 0001-01-01 to 1970-01-01. */
	constexpr int64 EpochDays = -DaysFromCivil(1, 1, 1);

	// Any digit count other than 2 or 3 pads to four; longer values aren't cut.
	void AppendPadded(FString& Out, int32 Value, int32 Digits)
	{
		switch (Digits)
		{
		case 2:
			Out += FString::Printf(TEXT("%02d"), Value);
			break;
		case 3:
			Out += FString::Printf(TEXT("%03d"), Value);
			break;
		default:
			Out += FString::Printf(TEXT("%04d"), Value);
			break;
		}
	}
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// An invalid date stops here, before the arithmetic could turn it into some other day.
	check(Validate(Year, Month, Day, Hour, Minute, Second, Millisecond));
	const int64 Days = DaysFromCivil(Year, Month, Day) + EpochDays;
	Ticks = Days * ETimespan::TicksPerDay
		+ Hour * ETimespan::TicksPerHour
		+ Minute * ETimespan::TicksPerMinute
		+ Second * ETimespan::TicksPerSecond
		+ Millisecond * ETimespan::TicksPerMillisecond;
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	CivilFromDays(Ticks / ETimespan::TicksPerDay - EpochDays, OutYear, OutMonth, OutDay);
}

int32 FDateTime::GetDay() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Day;
}

// The remainder is used directly as the enum value, counting from Monday as 0. 1970-01-01 is day
// 719162, remainder 3, a Thursday.
EDayOfWeek FDateTime::GetDayOfWeek() const
{
	// 0001-01-01 was a Monday.
	return (EDayOfWeek)((Ticks / ETimespan::TicksPerDay) % 7);
}

int32 FDateTime::GetDayOfYear() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	// Adds the full months before this one: 1 March 2024 gives 1 + 31 + 29 = 61.
	for (int32 CurrentMonth = 1; CurrentMonth < Month; ++CurrentMonth)
	{
		Day += DaysInMonth(Year, CurrentMonth);
	}
	return Day;
}

// Hour 0 reads as 12 and 13 as 1, while 12 stays 12.
int32 FDateTime::GetHour12() const
{
	const int32 Hour = GetHour();
	if (Hour < 1)
	{
		return 12;
	}
	if (Hour > 12)
	{
		return Hour - 12;
	}
	return Hour;
}

int32 FDateTime::GetMonth() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Month;
}

int32 FDateTime::GetYear() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Year;
}

FString FDateTime::ToString() const
{
	return ToString(TEXT("%Y.%m.%d-%H.%M.%S"));
}

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	if (Format == nullptr)
	{
		return Result;
	}
	while (*Format != TEXT('\0'))
	{
		// A percent sign at the very end fails this test and is written as it stands.
		if (*Format == TEXT('%') && Format[1] != TEXT('\0'))
		{
			++Format;
			switch (*Format)
			{
			case TEXT('a'): Result += IsMorning() ? TEXT("am") : TEXT("pm"); break;
			case TEXT('A'): Result += IsMorning() ? TEXT("AM") : TEXT("PM"); break;
			case TEXT('d'): AppendPadded(Result, GetDay(), 2); break;
			case TEXT('D'): AppendPadded(Result, GetDayOfYear(), 3); break;
			case TEXT('m'): AppendPadded(Result, GetMonth(), 2); break;
			case TEXT('y'): AppendPadded(Result, GetYear() % 100, 2); break;
			case TEXT('Y'): AppendPadded(Result, GetYear(), 4); break;
			case TEXT('h'): AppendPadded(Result, GetHour12(), 2); break;
			case TEXT('H'): AppendPadded(Result, GetHour(), 2); break;
			case TEXT('M'): AppendPadded(Result, GetMinute(), 2); break;
			case TEXT('S'): AppendPadded(Result, GetSecond(), 2); break;
			case TEXT('s'): AppendPadded(Result, GetMillisecond(), 3); break;
			// An unknown letter is written without its percent sign, which is also how "%%" yields
			// one.
			default: Result += *Format; break;
			}
		}
		else
		{
			Result += *Format;
		}
		++Format;
	}
	return Result;
}

// The Z is appended without any conversion, so the value must already be in UTC.
FString FDateTime::ToIso8601() const
{
	return ToString(TEXT("%Y-%m-%dT%H:%M:%S.%sZ"));
}

int64 FDateTime::ToUnixTimestamp() const
{
	return (Ticks - FDateTime(1970, 1, 1).Ticks) / ETimespan::TicksPerSecond;
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
	static const int32 DaysPerMonth[] = { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	// Guards the table lookup, whose entry 0 is only filler so that January is 1.
	check((Month >= 1) && (Month <= 12));
	if ((Month == 2) && IsLeapYear(Year))
	{
		return 29;
	}
	return DaysPerMonth[Month];
}

bool FDateTime::IsLeapYear(int32 Year)
{
	if ((Year % 4) == 0)
	{
		// Century years need a multiple of 400: 2000 is a leap year, 1900 isn't.
		return (((Year % 100) != 0) || ((Year % 400) == 0));
	}
	return false;
}

FDateTime FDateTime::Now()
{
	const auto SinceEpoch = std::chrono::system_clock::now().time_since_epoch();
	// Seconds and milliseconds both come from this one reading, so they can't fall on different
	// sides of a second.
	const int64 Milliseconds = (int64)std::chrono::duration_cast<std::chrono::milliseconds>(SinceEpoch).count();
	std::time_t Seconds = (std::time_t)(Milliseconds / 1000);
	std::tm LocalTime {};
	localtime_r(&Seconds, &LocalTime);
	// tm counts years from 1900 and months from 0. It may report second 60 for a leap second,
	// which Validate would refuse, hence the limit of 59.
	return FDateTime(LocalTime.tm_year + 1900, LocalTime.tm_mon + 1, LocalTime.tm_mday, LocalTime.tm_hour, LocalTime.tm_min,
		LocalTime.tm_sec > 59 ? 59 : LocalTime.tm_sec, (int32)(Milliseconds % 1000));
}

FDateTime FDateTime::UtcNow()
{
	const auto SinceEpoch = std::chrono::system_clock::now().time_since_epoch();
	const int64 Milliseconds = (int64)std::chrono::duration_cast<std::chrono::milliseconds>(SinceEpoch).count();
	return FDateTime(FDateTime(1970, 1, 1).Ticks + Milliseconds * ETimespan::TicksPerMillisecond);
}

FDateTime FDateTime::FromUnixTimestamp(int64 UnixTime)
{
	return FDateTime(1970, 1, 1) + FTimespan(UnixTime * ETimespan::TicksPerSecond);
}

bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// The order matters: the month is tested before DaysInMonth is called, because that function
	// asserts on a month outside 1 to 12 and this one must just return false.
	return (Year >= 1) && (Year <= 9999) &&
		(Month >= 1) && (Month <= 12) &&
		(Day >= 1) && (Day <= DaysInMonth(Year, Month)) &&
		(Hour >= 0) && (Hour <= 23) &&
		(Minute >= 0) && (Minute <= 59) &&
		(Second >= 0) && (Second <= 59) &&
		(Millisecond >= 0) && (Millisecond <= 999);
}
