/*
 * Turns a kind of period into actual first and last days, counted from the system date. AllDates
 * gives a default range, and Custom falls through to the stored days.
 */
#include <velquin/base/Clock.h>
#include <velquin/reports/ReportDates.h>

DateRange ResolveDates(const ReportDates& dates) {
    using enum PeriodDay;
    const DateType32 today = GetSystemDate();
    const std::int32_t lastMonth = DateToMonth(today) - 1;
    const std::int32_t lastQuarter = DateToQuarter(today) - 1;
    switch (dates.kind) {
        case DateKind::AllDates: return {};
        case DateKind::SinceLastMonth: return {MonthToDate(lastMonth, First), today};
        case DateKind::SinceLastQuarter: return {QuarterToDate(lastQuarter, First), today};
        case DateKind::YearToDate: return {BeginningOfYear(today), today};
        case DateKind::LastMonth: return {MonthToDate(lastMonth, First), MonthToDate(lastMonth, Last)};
        case DateKind::LastQuarter:
            return {QuarterToDate(lastQuarter, First), QuarterToDate(lastQuarter, Last)};
        // The extra day keeps the same date from counting twice: on 15 May the range starts on 16
        // May of the year before.
        case DateKind::LastTwelveMonths: return {DateAdd(DateAddMonths(today, -12), 1), today};
        case DateKind::ThisYear: return {BeginningOfYear(today), CreateDate(31, 12, today.GetYear())};
        case DateKind::Custom: break;
    }
    return {dates.from, dates.to};
}
