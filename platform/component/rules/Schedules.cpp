#include "component/rules/Schedules.h"

#include <algorithm>
#include <optional>

namespace standin::rules {
namespace {

/// The day of a month on which a holiday falls in a year, before it is moved off a weekend. The day after
/// another holiday is the day after that one's own day.
DateType32 DayOf(const Holiday& holiday, int year, const HolidayGroup& group) {
    if (!holiday.after.empty()) {
        const auto before = std::ranges::find(group, holiday.after, &Holiday::name);
        return DateAdd(DayOf(*before, year, group), 1);
    }
    if (holiday.weekday < 0) return CreateDate(holiday.day, holiday.month, year);
    if (holiday.nth < 0) {
        const DateType32 last = CreateDate(DaysInMonth(holiday.month, year), holiday.month, year);
        return DateSub(last, (DayOfWeek(last) - holiday.weekday + kDaysInWeek) % kDaysInWeek);
    }
    const DateType32 first = CreateDate(1, holiday.month, year);
    const int toWeekday = (holiday.weekday - DayOfWeek(first) + kDaysInWeek) % kDaysInWeek;
    return DateAdd(first, toWeekday + (holiday.nth - 1) * kDaysInWeek);
}

bool KeptIn(const Holiday& holiday, int year) {
    if (year < holiday.from) return false;
    return holiday.every == 0 || (year >= holiday.since && (year - holiday.since) % holiday.every == 0);
}

/// A holiday on a Saturday is kept on the Friday before, or not at all; one on a Sunday on the Monday after.
std::optional<DateType32> Kept(const Holiday& holiday, DateType32 day) {
    if (DayOfWeek(day) == kSaturday)
        return holiday.keptOnFriday ? std::optional(DateSub(day, 1)) : std::nullopt;
    if (DayOfWeek(day) == kSunday) return DateAdd(day, 1);
    return day;
}

DateType32 FirstOfMonth(DateType32 day) { return CreateDate(1, day.GetMonth(), day.GetYear()); }
DateType32 LastOfMonth(DateType32 day) {
    return CreateDate(DaysInMonth(day.GetMonth(), day.GetYear()), day.GetMonth(), day.GetYear());
}
DateType32 LastOfYear(DateType32 day) { return CreateDate(31, 12, day.GetYear()); }

/// Wednesday to Friday, or Saturday to Tuesday.
Period SemiWeeklyPeriod(DateType32 day) {
    const int sinceSaturday = (DayOfWeek(day) - kSaturday + kDaysInWeek) % kDaysInWeek;
    constexpr int kSaturdayToTuesday = 4;
    if (sinceSaturday < kSaturdayToTuesday) {
        const DateType32 begin = DateSub(day, sinceSaturday);
        return {begin, DateAdd(begin, kSaturdayToTuesday - 1), {}};
    }
    const DateType32 begin = DateSub(day, sinceSaturday - kSaturdayToTuesday);
    return {begin, DateAdd(begin, 2), {}};
}

Period WeeklyPeriod(DateType32 day, Weekday last) {
    const DateType32 end = DateAdd(day, (last - DayOfWeek(day) + kDaysInWeek) % kDaysInWeek);
    return {DateSub(end, kDaysInWeek - 1), end, {}};
}

Period WholePeriod(PeriodKind kind, DateType32 day, Weekday lastOfWeek = kSaturday) {
    switch (kind) {
        case PeriodKind::SemiWeekly: return SemiWeeklyPeriod(day);
        case PeriodKind::Weekly: return WeeklyPeriod(day, lastOfWeek);
        case PeriodKind::Monthly: return {FirstOfMonth(day), LastOfMonth(day), {}};
        case PeriodKind::Quarterly:
            return {QuarterToDate(DateToQuarter(day), PeriodDay::First),
                    QuarterToDate(DateToQuarter(day), PeriodDay::Last),
                    {}};
        case PeriodKind::Annual: return {BeginningOfYear(day), LastOfYear(day), {}};
        case PeriodKind::EachPayroll: return {day, day, {}};
    }
    return {};
}

/// Cuts the period down to the part of the month, quarter or year of `day` that it may not leave.
Period Split(const Frequency& frequency, Period period, DateType32 day) {
    const auto keepWithin = [&](DateType32 first, DateType32 last) {
        period.begin = std::max(period.begin, first);
        period.end = std::min(period.end, last);
    };
    const auto& crossing = frequency.records.Of<Rules::IPaymentFrequency>();
    if (frequency.records.Of<Rules::IPaymentFrequency2>().DisallowMonthCrossing)
        keepWithin(FirstOfMonth(day), LastOfMonth(day));
    if (crossing.DisallowQuarterCrossing)
        keepWithin(QuarterToDate(DateToQuarter(day), PeriodDay::First),
                   QuarterToDate(DateToQuarter(day), PeriodDay::Last));
    if (crossing.DisallowYearCrossing) keepWithin(BeginningOfYear(day), LastOfYear(day));
    return period;
}

DateType32 DueAfter(const DueRule& rule, DateType32 end, const BusinessCalendar& calendar) {
    if (rule.dueBusinessDays > 0) return calendar.After(end, rule.dueBusinessDays);
    const DateType32 month = DateAddMonths(FirstOfMonth(end), rule.dueMonthsAfter);
    const int day = std::min(rule.dueDay, DaysInMonth(month.GetMonth(), month.GetYear()));
    return calendar.OnOrAfter(CreateDate(std::max(day, 1), month.GetMonth(), month.GetYear()));
}

}  // namespace

std::vector<std::pair<DateType32, std::string>> BusinessCalendar::HolidaysOf(int year) const {
    std::vector<std::pair<DateType32, std::string>> days;
    if (!m_holidays) return days;
    for (const Holiday& holiday : *m_holidays)
        if (KeptIn(holiday, year))
            if (const std::optional<DateType32> kept = Kept(holiday, DayOf(holiday, year, *m_holidays)))
                days.emplace_back(*kept, holiday.name);
    std::ranges::sort(days);
    return days;
}

bool BusinessCalendar::IsHoliday(DateType32 day) const {
    // A holiday of the first of January can be kept on the last day of the year before.
    for (const int year : {day.GetYear(), day.GetYear() + 1})
        for (const auto& [kept, name] : HolidaysOf(year))
            if (kept == day) return true;
    return false;
}

bool BusinessCalendar::IsBusinessDay(DateType32 day) const {
    const Weekday weekday = DayOfWeek(day);
    return weekday != kSaturday && weekday != kSunday && !IsHoliday(day);
}

DateType32 BusinessCalendar::OnOrAfter(DateType32 day) const {
    while (!IsBusinessDay(day)) day = DateAdd(day, 1);
    return day;
}

DateType32 BusinessCalendar::OnOrBefore(DateType32 day) const {
    while (!IsBusinessDay(day)) day = DateSub(day, 1);
    return day;
}

DateType32 BusinessCalendar::After(DateType32 day, int count) const {
    for (int found = 0; found < count; ++found) day = OnOrAfter(DateAdd(day, 1));
    return day;
}

BusinessCalendar CalendarOf(const PaymentTemplate* payment) {
    if (!payment) return BusinessCalendar();
    const auto& groups = TheSampleRules().holidayGroups;
    const auto found = groups.find(payment->Template().HolidayGroupID);
    return BusinessCalendar(found == groups.end() ? nullptr : &found->second);
}

std::string Period::Text() const {
    if (begin.IsZero()) return {};
    return std::string(DateToString(begin, YearFormat::Long).View()) + " - " +
           std::string(DateToString(end, YearFormat::Long).View());
}

Period RulesPeriod(const Frequency& frequency, DateType32 accrual, const BusinessCalendar& calendar) {
    const Period whole = WholePeriod(frequency.due.period, accrual);
    Period period = Split(frequency, whole, accrual);
    const bool dueTogether =
        frequency.records.Of<Rules::IPaymentFrequency2>().SplitPeriodCrossingPaymentsDueTogether;
    period.due = DueAfter(frequency.due, dueTogether ? whole.end : period.end, calendar);
    return period;
}

Period UserPeriod(const UserSchedule& schedule, DateType32 accrual, const BusinessCalendar& calendar) {
    using enum FileAndPayUserFrequencyType::UserFrequencyTypeEnum;
    using Kind = std::pair<FileAndPayUserFrequencyType::UserFrequencyTypeEnum, PeriodKind>;
    static constexpr Kind kKinds[] = {
        {Weekly, PeriodKind::Weekly},
        {Monthly, PeriodKind::Monthly},
        {Quarterly, PeriodKind::Quarterly},
        {Annual, PeriodKind::Annual},
        {AfterEachPayroll, PeriodKind::EachPayroll},
    };
    const auto found = std::ranges::find(kKinds, schedule.frequency, &Kind::first);
    if (found == std::end(kKinds)) return {};

    const Weekday lastOfWeek = schedule.anchor.IsZero() ? kSaturday : DayOfWeek(schedule.anchor);
    Period period = WholePeriod(found->second, accrual, lastOfWeek);
    period.due = DateAdd(period.end, static_cast<std::int32_t>(schedule.daysAfter));
    if (schedule.rolling == FileAndPayDateRollingPolicy::Forward) period.due = calendar.OnOrAfter(period.due);
    if (schedule.rolling == FileAndPayDateRollingPolicy::Backward)
        period.due = calendar.OnOrBefore(period.due);
    return period;
}

}  // namespace standin::rules
