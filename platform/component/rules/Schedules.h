#pragma once

// Periods and due dates, by the agency's schedule and by the user's.

#include "component/rules/SampleRules.h"

#include <velquin/component/RulesEnums.h>

namespace standin::rules {

/// Weekdays that are no holiday of the group.
class BusinessCalendar {
public:
    explicit BusinessCalendar(const HolidayGroup* holidays = nullptr) : m_holidays(holidays) {}

    /// The days on which the group's holidays are kept in a year, with their names, in date order.
    std::vector<std::pair<DateType32, std::string>> HolidaysOf(int year) const;
    bool IsHoliday(DateType32 day) const;
    bool IsBusinessDay(DateType32 day) const;
    /// The day itself when it is a business day.
    DateType32 OnOrAfter(DateType32 day) const;
    DateType32 OnOrBefore(DateType32 day) const;
    /// The `count`th business day after `day`.
    DateType32 After(DateType32 day, int count) const;

private:
    const HolidayGroup* m_holidays;
};

/// The holidays of the template's group, or none.
BusinessCalendar CalendarOf(const PaymentTemplate* payment);

struct Period {
    DateType32 begin;
    DateType32 end;
    DateType32 due;

    /// "MM/DD/YYYY - MM/DD/YYYY"; empty for no period.
    std::string Text() const;
};

/// The period of the agency's schedule in which `accrual` falls.
Period RulesPeriod(const Frequency& frequency, DateType32 accrual, const BusinessCalendar& calendar);

/// A schedule that the user chose.
struct UserSchedule {
    FileAndPayUserFrequencyType::UserFrequencyTypeEnum frequency = FileAndPayUserFrequencyType::None;
    /// A weekly period ends on this day's weekday; Saturday when there is none.
    DateType32 anchor;
    /// Days after the period's end on which the payment is due.
    std::int64_t daysAfter = 0;
    FileAndPayDateRollingPolicy::DateRollingPolicyEnum rolling = FileAndPayDateRollingPolicy::None;
};

/// No period when the schedule has no frequency.
Period UserPeriod(const UserSchedule& schedule, DateType32 accrual, const BusinessCalendar& calendar);

}  // namespace standin::rules
