#pragma once

#include <velquin/base/Date.h>

enum class DateKind : std::uint8_t {
    AllDates = 0,
    SinceLastMonth = 3,
    SinceLastQuarter = 4,
    YearToDate = 6,
    LastMonth = 9,
    LastQuarter = 10,
    LastTwelveMonths = 11,
    Custom = 13,
    ThisYear = 21,
};

/// The dates that a report covers. `from` and `to` count only for a custom range.
struct ReportDates {
    DateKind kind = DateKind::AllDates;
    DateType32 from;
    DateType32 to;

    bool operator==(const ReportDates&) const = default;
};

/// Both days belong to it. The null date leaves that end open.
struct DateRange {
    DateType32 from;
    DateType32 to;

    bool IsOpen() const { return from.IsZero() && to.IsZero(); }
    bool operator==(const DateRange&) const = default;
};

constexpr bool DateInRange(DateType32 date, DateRange range) {
    return date >= range.from && (range.to.IsZero() || date <= range.to);
}

constexpr ReportDates CustomDates(DateRange range) { return {DateKind::Custom, range.from, range.to}; }

/// The days that `dates` stand for today.
DateRange ResolveDates(const ReportDates& dates);
