/*
 * Converts between a calendar time and a day count from 30 December 1899, with the time of day as
 * the fraction. The size of the fraction counts forward from midnight even before day zero, so
 * -1.25 is 29 December 1899 at 06:00. Both directions answer false, and leave the output alone,
 * for a value they do not accept.
 */
#include <velquin/base/Date.h>
#include <velquin/windows/VariantTime.h>

#include <cmath>

namespace {

constexpr DateType32 kDayZero = CreateDate(30, 12, 1899);
constexpr DateType32 kFirstDay = CreateDate(1, 1, 100);
constexpr int kSecondsInDay = 24 * 60 * 60;

std::int32_t DayNumber(DateType32 day) { return Date2JDate(day) - Date2JDate(kDayZero); }

}  // namespace

bool SystemTimeToVariantTime(const SYSTEMTIME& time, DATE* date) {
    const DateType32 day = CreateDate(time.wDay, time.wMonth, time.wYear);
    if (!LegalDate(day) || day < kFirstDay || time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59)
        return false;
    const double whole = DayNumber(day);
    const double fraction = ((time.wHour * 60 + time.wMinute) * 60 + time.wSecond) / double{kSecondsInDay};
    *date = whole < 0 ? whole - fraction : whole + fraction;
    return true;
}

bool VariantTimeToSystemTime(DATE date, SYSTEMTIME* time) {
    if (!std::isfinite(date)) return false;
    double whole = std::trunc(date);
    auto seconds = static_cast<int>(std::round(std::abs(date - whole) * kSecondsInDay));
    // Rounding can fill the day: 1.999999 gives 86400 seconds, which becomes midnight of day 2.
    if (seconds == kSecondsInDay) {
        seconds = 0;
        ++whole;
    }
    // Checked after the carry, which may pass the last day, and before the cast, which needs a
    // value in range.
    if (whole < DayNumber(kFirstDay) || whole > DayNumber(HighDate())) return false;

    const DateType32 day = DateAdd(kDayZero, static_cast<std::int32_t>(whole));
    time->wYear = day.GetYear();
    time->wMonth = day.GetMonth();
    time->wDay = day.GetDay();
    time->wHour = seconds / 3600;
    time->wMinute = seconds / 60 % 60;
    time->wSecond = seconds % 60;
    return true;
}
