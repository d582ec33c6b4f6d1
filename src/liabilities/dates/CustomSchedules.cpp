/*
 * Works out accrual periods and due dates for schedules whose due day comes from the caller, with
 * the period set first because each due date is counted from it.
 */
#include "liabilities/dates/CustomSchedules.h"

#include "liabilities/dates/Weekdays.h"

void CustomAnnualPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) {
    AccrueOverYearOf(date);
}

void CustomAnnualPaymentSchedule::CalcPaymentDue(int, DateType32 dueDate) {
    // The year of the caller's date is ignored. Starting from day 1 lets the day be clamped: 29
    // February for 2024 becomes 28 February 2025.
    m_paymentDue = WithDay(CreateDate(1, dueDate.GetMonth(), m_accrualStart.GetYear() + 1), dueDate.GetDay());
}

void CustomQuarterlyPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) {
    AccrueOverQuarterOf(date);
}

void CustomQuarterlyPaymentSchedule::CalcPaymentDue(int dueDay, DateType32) {
    m_paymentDue = DayOfMonthAfterPeriod(dueDay);
}

void CustomMonthlyPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) {
    AccrueOverMonthOf(date);
}

void CustomMonthlyPaymentSchedule::CalcPaymentDue(int dueDay, DateType32) {
    m_paymentDue = DayOfMonthAfterPeriod(dueDay);
}

void CustomWeeklyPaymentSchedule::CalcAccrualPeriod(DateType32 date, int, DateType32) {
    const Weekday weekday = DayOfWeek(date);
    m_accrualStart = DateSub(date, DaysForward(FirstGroup().m_accrualStart, weekday));
    m_accrualEnd = DateAdd(date, DaysForward(weekday, FirstGroup().m_accrualEnd));
}

void CustomWeeklyPaymentSchedule::CalcPaymentDue(int dueDay, DateType32) {
    // Here the due day is a weekday. For a Saturday start and a Tuesday due day, 7 + 3 puts it ten
    // days after the start.
    m_paymentDue = DateAdd(m_accrualStart, kDaysInWeek + DaysForward(FirstGroup().m_accrualStart, dueDay));
}
