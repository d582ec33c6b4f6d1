/*
 * Works out the federal accrual periods and their due dates. The accrual step runs first and
 * leaves its period in the object, and the due step counts from that. The caller's due day and due
 * date are ignored, since the days come from the schedule's groups or from fixed weekdays.
 */
#include "liabilities/dates/FederalSchedules.h"

#include "liabilities/dates/Weekdays.h"

namespace {

DateType32 MovedOffWeekend(DateType32 due) {
    const Weekday weekday = DayOfWeek(due);
    // Saturday moves two days and Sunday one, even into the next month: 31 January 2026, a
    // Saturday, becomes 2 February.
    return weekday == kSaturday || weekday == kSunday ? DateAdd(due, DaysForward(weekday, kMonday)) : due;
}

}  // namespace

void FedAnnualPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) { AccrueOverYearOf(date); }

void FedAnnualPaymentSchedule::CalcPaymentDue(int, DateType32) {
    m_paymentDue = MovedOffWeekend(DayOfMonthAfterPeriod(FirstGroup().m_due));
}

void FedQuarterlyPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) {
    AccrueOverQuarterOf(date);
}

void FedQuarterlyPaymentSchedule::CalcPaymentDue(int, DateType32) {
    m_paymentDue = MovedOffWeekend(DayOfMonthAfterPeriod(FirstGroup().m_due));
}

void FedMonthlyPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) {
    AccrueOverMonthOf(date);
}

void FedMonthlyPaymentSchedule::CalcPaymentDue(int, DateType32) {
    m_paymentDue = MovedOffWeekend(DayOfMonthAfterPeriod(FirstGroup().m_due));
}

void FedSemiWeeklyPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) {
    const Weekday weekday = DayOfWeek(date);
    for (const PaymentGroup& group : m_groups) {
        const int daysSinceStart = DaysForward(group.m_accrualStart, weekday);
        const int daysToEnd = DaysForward(group.m_accrualStart, group.m_accrualEnd) - daysSinceStart;
        // Negative means that the date lies past this group's end. For a Thursday, Saturday to
        // Tuesday gives 3 - 5 = -2 and is skipped, while Wednesday to Friday gives 2 - 1 = 1.
        if (daysToEnd < 0) continue;
        m_accrualStart = DateSub(date, daysSinceStart);
        m_accrualEnd = DateAdd(date, daysToEnd);
        return;
    }
}

void FedSemiWeeklyPaymentSchedule::CalcPaymentDue(int, DateType32) {
    // The start weekday tells which group was chosen, so these cases must agree with the groups'
    // start days; any other start gives a null due date.
    switch (DayOfWeek(m_accrualStart)) {
        case kWednesday: m_paymentDue = DateAdd(m_accrualStart, kDaysInWeek); break;
        case kSaturday: m_paymentDue = DateAdd(m_accrualStart, DaysForward(kSaturday, kFriday)); break;
        default: m_paymentDue = NullDate();
    }
}

void FedNextDayPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) {
    const Weekday weekday = DayOfWeek(date);
    const bool fridayToSunday = weekday == kFriday || weekday == kSaturday || weekday == kSunday;
    // A Saturday goes back one day and forward one, so the whole weekend shares one period, due on
    // Monday.
    m_accrualStart = fridayToSunday ? DateSub(date, DaysForward(kFriday, weekday)) : date;
    m_accrualEnd = fridayToSunday ? DateAdd(date, DaysForward(weekday, kSunday)) : date;
}

void FedNextDayPaymentSchedule::CalcPaymentDue(int, DateType32) {
    m_paymentDue = MovedOffWeekend(DateAdd(m_accrualEnd, 1));
}
