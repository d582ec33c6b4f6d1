#pragma once

#include <velquin/base/Date.h>
#include <velquin/company/CAbstractEdListElement.h>

/// The number of pay periods in a year.
enum class PayFrequency : std::int16_t {
    Annual = 1,
    Quarterly = 4,
    Monthly = 12,
    SemiMonthly = 24,
    BiWeekly = 26,
    Weekly = 52,
};

struct PayScheduleFields {
    PayFrequency frequency = PayFrequency::BiWeekly;
    /// The last day of the period that is to be paid next.
    DateType32 periodEnd = {};
    DateType32 payDate = {};
    /// How many weekdays before its pay date a payroll must be run, as for direct deposit.
    int leadDays = 0;
};

class CPaySchedule : public EdListElement<EdListTypeType::PaySchedule, PayScheduleFields> {
public:
    using EdListElement::EdListElement;

    PayFrequency GetPayFrequency() const { return Data().frequency; }
    DateType32 GetPayPeriodBeginDate() const;
    DateType32 GetPayPeriodEndDate() const { return Data().periodEnd; }

    /// The date of the next paychecks, which is the Friday before when the pay date falls on a weekend.
    /// With `lessLeadTime`, the day by which that payroll must be run.
    DateType32 GetNextActualPayDate(bool lessLeadTime) const;
};
