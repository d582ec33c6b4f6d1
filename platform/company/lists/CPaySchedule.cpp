/*
 * Works out the first day of a pay period from its last day, and the pay date moved back off
 * weekends and, on request, by the lead days.
 */
#include <velquin/company/CPaySchedule.h>

namespace {

constexpr int kHalfMonth = 15;

DateType32 WeekdayOnOrBefore(DateType32 date) {
    switch (DayOfWeek(date)) {
        case kSaturday: return DateSub(date, 1);
        case kSunday: return DateSub(date, 2);
        default: return date;
    }
}

/// Counting from the next period's first day keeps periods that end with the month whole.
DateType32 HalfMonthBefore(DateType32 nextBegin) {
    const int day = nextBegin.GetDay();
    // A next period from 16 May gives 1 May. One from 1 March takes 16 January and adds 3 - 2 = 1
    // month, giving 16 February; for January the sum is -1, which reaches December of the year
    // before.
    if (day > kHalfMonth) return DateSub(nextBegin, kHalfMonth);
    return DateAddMonths(CreateDate(day + kHalfMonth, 1, nextBegin.GetYear()), nextBegin.GetMonth() - 2);
}

}  // namespace

DateType32 CPaySchedule::GetPayPeriodBeginDate() const {
    const DateType32 nextBegin = DateAdd(GetPayPeriodEndDate(), 1);
    if (nextBegin.IsZero()) return NullDate();
    switch (GetPayFrequency()) {
        case PayFrequency::Weekly: return DateSub(nextBegin, kDaysInWeek);
        case PayFrequency::BiWeekly: return DateSub(nextBegin, 2 * kDaysInWeek);
        case PayFrequency::SemiMonthly: return HalfMonthBefore(nextBegin);
        case PayFrequency::Monthly: return DateAddMonths(nextBegin, -1);
        case PayFrequency::Quarterly: return DateAddMonths(nextBegin, -3);
        case PayFrequency::Annual: return DateAddMonths(nextBegin, -12);
    }
    return NullDate();
}

DateType32 CPaySchedule::GetNextActualPayDate(bool lessLeadTime) const {
    if (!LegalDate(Data().payDate)) return NullDate();
    DateType32 date = WeekdayOnOrBefore(Data().payDate);
    // Lead days are weekdays: two before a Monday go to Friday, then Thursday.
    for (int days = lessLeadTime ? Data().leadDays : 0; days > 0; --days)
        date = WeekdayOnOrBefore(DateSub(date, 1));
    return date;
}
