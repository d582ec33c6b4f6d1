/*
 * Checks, moves, prints and parses calendar dates from the year 1 to HighDate. Day arithmetic goes
 * through a count of days since 1970, month and quarter arithmetic through a running count of
 * months. DateAdd and DateAddMonths give NullDate for an illegal date, and HighDate for a result
 * past the last year.
 */
#include <velquin/base/Date.h>
#include <velquin/base/Strings.h>

#include <array>
#include <charconv>
#include <chrono>
#include <ctime>

namespace {

namespace chrono = std::chrono;

constexpr std::int32_t kJulianDayOf1970 = 2440588;
constexpr int kLastYear = HighDate().GetYear();

constexpr chrono::year_month_day Civil(DateType32 date) {
    return chrono::year(date.GetYear()) / date.GetMonth() / date.GetDay();
}

constexpr std::int64_t DaysSince1970(DateType32 date) {
    return chrono::sys_days(Civil(date)).time_since_epoch().count();
}

constexpr std::int64_t kFirstDay = DaysSince1970(CreateDate(1, 1, 1));
constexpr std::int64_t kLastDay = DaysSince1970(HighDate());

constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int LastDayOfMonth(int month, int year) {
    return month == 2 && IsLeapYear(year) ? 29 : kDaysInMonth[month - 1];
}

/// Three numbers with a separator between them and nothing else.
std::optional<std::array<int, 3>> ThreeNumbers(std::string_view text, char separator) {
    std::array<int, 3> numbers{};
    const char* at = text.data();
    const char* const end = at + text.size();
    for (int& number : numbers) {
        // The address tells which number is the first, the one without a separator before it.
        if (&number != numbers.data()) {
            if (at == end || *at != separator) return std::nullopt;
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, number);
        // from_chars accepts a minus sign, which would let 2024--3-05 through. It fails on empty
        // input, so at is not the end when it is read here.
        if (error != std::errc() || *at == '-') return std::nullopt;
        at = next;
    }
    return at == end ? std::optional(numbers) : std::nullopt;
}

}  // namespace

bool LegalDate(DateType32 date) {
    const int year = date.GetYear();
    const int month = date.GetMonth();
    const int day = date.GetDay();
    // The month must be tested before the day, because LastDayOfMonth indexes its table with it.
    return year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= LastDayOfMonth(month, year);
}

int DaysInMonth(int month, int year) { return month < 1 || month > 12 ? 0 : LastDayOfMonth(month, year); }

// Sunday is 0: for 1 January 1970, a Thursday, 2440588 + 1 leaves 4 when divided by 7. An illegal
// date, with day number 0, comes out as 1.
Weekday DayOfWeek(DateType32 date) { return static_cast<Weekday>((Date2JDate(date) + 1) % kDaysInWeek); }

std::int32_t Date2JDate(DateType32 date) {
    // Legal dates all have positive day numbers, so 0 can mark an illegal one.
    return LegalDate(date) ? static_cast<std::int32_t>(DaysSince1970(date)) + kJulianDayOf1970 : 0;
}

DateType32 DateAdd(DateType32 date, std::int32_t days) {
    if (!LegalDate(date)) return NullDate();
    constexpr int kDaysInEveryMonth = 28;
    // A shortcut for results within days 1 to 28, which every month has. From the 10th it covers
    // -9 to +18 days.
    if (days > -date.GetDay() && days <= kDaysInEveryMonth - date.GetDay())
        return CreateDate(date.GetDay() + days, date.GetMonth(), date.GetYear());

    // The sum is made in 64 bits, so a very large number of days cannot overflow before the limits
    // are applied.
    const std::int64_t target = DaysSince1970(date) + days;
    if (target < kFirstDay) return NullDate();
    if (target > kLastDay) return HighDate();
    const chrono::year_month_day civil{chrono::sys_days(chrono::days(target))};
    return CreateDate(static_cast<int>(static_cast<unsigned>(civil.day())),
                      static_cast<int>(static_cast<unsigned>(civil.month())), static_cast<int>(civil.year()));
}

DateType32 DateAddMonths(DateType32 date, int months) {
    if (!LegalDate(date)) return NullDate();
    // Starts from the last day of the target month and goes back only if the old day is earlier.
    // 31 January 2024 plus one month stays on 29 February, while 15 January goes back to the 15th.
    DateType32 moved = MonthToDate(DateToMonth(date) + months, PeriodDay::Last);
    if (moved.GetYear() > kLastYear) return HighDate();
    if (date.GetDay() < moved.GetDay()) moved.SetDay(date.GetDay());
    return moved;
}

DateType32 MonthToDate(std::int32_t month, PeriodDay which) {
    // The count is year * 12 plus a month from 0: 24290 is 2024 * 12 + 2, March 2024.
    const int year = month / 12;
    const int monthOfYear = month % 12 + 1;
    // Turns away negative counts too, whose remainder would give no valid month.
    if (year < 1) return NullDate();
    return CreateDate(which == PeriodDay::First ? 1 : DaysInMonth(monthOfYear, year), monthOfYear, year);
}

DateType32 QuarterToDate(std::int32_t quarter, PeriodDay which) {
    // The count is year * 4 plus a quarter from 0: 8096 gives month 24288, January 2024, or with
    // Last 24290, and so 31 March.
    return MonthToDate(quarter * 3 + (which == PeriodDay::First ? 0 : 2), which);
}

Util::TString DateToString(DateType32 date, YearFormat format) {
    if (date.IsZero()) return {};
    if (format == YearFormat::Short)
        return Util::FormatString("%02d/%02d/%02d", date.GetMonth(), date.GetDay(), date.GetYear() % 100);
    return Util::FormatString("%02d/%02d/%04d", date.GetMonth(), date.GetDay(), date.GetYear());
}

Util::TString DateToIsoString(DateType32 date) {
    if (date.IsZero()) return {};
    return Util::FormatString("%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
}

std::optional<DateType32> StringToDate(std::string_view text, DateFormat format) {
    const char separator = format == DateFormat::Iso ? '-' : '/';
    const auto numbers = ThreeNumbers(text, separator);
    if (!numbers) return std::nullopt;
    const auto [first, second, third] = *numbers;
    // Only a year of one or two digits stands for one from 1970 to 2069: 0001 is the year 1.
    const bool isShortYear = text.size() - text.rfind(separator) <= 3;
    // A third number of 69 gives 2069 and 70 gives 1970. In an Iso text the third number is the
    // day, and the century goes unused.
    const int century = !isShortYear ? 0 : third >= 70 ? 1900 : 2000;
    const DateType32 date = format == DateFormat::Iso ? CreateDate(third, second, first)
                                                      : CreateDate(second, first, century + third);
    return LegalDate(date) ? std::optional(date) : std::nullopt;
}

DateType32 DateAndTimeToDate(std::int64_t secondsSince1970) {
    // Zero means that no time is set, not the first second of 1970.
    if (secondsSince1970 == 0) return {};
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    return CreateDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}
