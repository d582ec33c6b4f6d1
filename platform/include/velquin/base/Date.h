#pragma once

#include <velquin/base/TString.h>

#include <compare>
#include <cstdint>
#include <optional>

/// A calendar date, packed so that unsigned order is date order. It can hold a date that does not exist,
/// such as 30 February, until that is clamped. The default, the zero date, means "no date".
class DateType32 {
public:
    static const DateType32 TheNullDate;

    constexpr DateType32() = default;

    /// A part below zero is stored as zero and one too large for its field as the field's largest value,
    /// so an illegal date never turns into a legal one.
    constexpr void Set(int month, int day, int year) {
        m_packed = Field(year, 0xFFFF) << 16 | Field(month, 0xFF) << 8 | Field(day, 0xFF);
    }
    constexpr void SetDay(int day) { Set(GetMonth(), day, GetYear()); }

    constexpr int GetYear() const { return static_cast<int>(m_packed >> 16); }
    constexpr int GetMonth() const { return static_cast<int>(m_packed >> 8 & 0xFF); }
    constexpr int GetDay() const { return static_cast<int>(m_packed & 0xFF); }
    constexpr bool IsZero() const { return m_packed == 0; }
    constexpr std::uint32_t Packed() const { return m_packed; }

    friend constexpr auto operator<=>(DateType32, DateType32) = default;

private:
    static constexpr std::uint32_t Field(int value, int largest) {
        return value < 0 ? 0 : value > largest ? largest : value;
    }

    std::uint32_t m_packed = 0;
};

inline constexpr DateType32 DateType32::TheNullDate{};

constexpr DateType32 CreateDate(int day, int month, int year) {
    DateType32 date;
    date.Set(month, day, year);
    return date;
}

constexpr DateType32 NullDate() { return {}; }
/// Later than every other legal date.
constexpr DateType32 HighDate() { return CreateDate(31, 12, 9999); }

enum Weekday : int { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };
inline constexpr int kDaysInWeek = 7;

/// Whether the date exists in the years 1 to 9999.
bool LegalDate(DateType32 date);
/// Zero for a month that does not exist.
int DaysInMonth(int month, int year);
Weekday DayOfWeek(DateType32 date);
/// Monday to Friday: the host's calendar keeps no bank holidays.
inline bool DateIsBusinessDay(DateType32 date) {
    const Weekday day = DayOfWeek(date);
    return day != kSaturday && day != kSunday;
}
/// The Julian day number: the difference of two is their distance in days. Zero for an illegal date.
std::int32_t Date2JDate(DateType32 date);

// Moving an illegal date gives the null date. No date moves beyond the high date.
DateType32 DateAdd(DateType32 date, std::int32_t days);
inline DateType32 DateSub(DateType32 date, std::int32_t days) { return DateAdd(date, -days); }
inline void DecDate(DateType32* date) { *date = DateSub(*date, 1); }
/// A day that the target month lacks becomes that month's last.
DateType32 DateAddMonths(DateType32 date, int months);
inline void SameDayNextWeek(DateType32* date) { *date = DateAdd(*date, kDaysInWeek); }
inline void SameDayNextMonth(DateType32* date) { *date = DateAddMonths(*date, 1); }
inline void SameDayNextQuarter(DateType32* date) { *date = DateAddMonths(*date, 3); }
inline void SameDayNextYear(DateType32* date) { *date = DateAddMonths(*date, 12); }
inline void SameDayLastYear(DateType32* date) { *date = DateAddMonths(*date, -12); }

// Months and quarters are numbered on from year 0, so that one less is the one before.
enum class PeriodDay { First, Last };
constexpr std::int32_t DateToMonth(DateType32 date) { return date.GetYear() * 12 + date.GetMonth() - 1; }
constexpr std::int32_t DateToQuarter(DateType32 date) { return DateToMonth(date) / 3; }
DateType32 MonthToDate(std::int32_t month, PeriodDay which);
DateType32 QuarterToDate(std::int32_t quarter, PeriodDay which);
constexpr DateType32 BeginningOfYear(DateType32 date) { return CreateDate(1, 1, date.GetYear()); }

/// Short writes MM/DD/YY; the other two write MM/DD/YYYY.
enum class YearFormat { Short = 0, Long = 1, Preferred = 2 };
/// Empty for the null date.
Util::TString DateToString(DateType32 date, YearFormat format);
/// The local date of a time in seconds since 1970, UTC; the null date for 0.
DateType32 DateAndTimeToDate(std::int64_t secondsSince1970);
/// YYYY-MM-DD; empty for the null date.
Util::TString DateToIsoString(DateType32 date);

/// MonthDayYear reads M/D/YYYY, or M/D/YY as a year from 1970 to 2069. Iso reads YYYY-MM-DD.
enum class DateFormat { Iso, MonthDayYear = 13 };
/// Nothing unless the whole text is a legal date.
std::optional<DateType32> StringToDate(std::string_view text, DateFormat format);
