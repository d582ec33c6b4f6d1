/*
 * Holds the steps that the schedules share: fetching the type's groups, running a calculation, and
 * building year, quarter and month periods. Init must have found the groups before Calculate runs,
 * since the periods read their days from the first one.
 */
#include "liabilities/dates/PaymentScheduleConfigData.h"

#include <tamsel/liabilities/PaymentSchedule.h>

bool PaymentSchedule::Init() {
    if (!PaymentScheduleConfigDataCache::LoadConfigData()) return false;
    const PaymentScheduleConfigData* config = PaymentScheduleConfigDataCache::Find(m_type);
    if (config) m_groups = config->GetGroups();
    return config != nullptr;
}

bool PaymentSchedule::Calculate(DateType32 transactionDate, int dueDay, DateType32 dueDate) {
    // A date that does not exist lies in no period, and must not inherit the last calculation's.
    if (!LegalDate(transactionDate)) {
        m_accrualStart = m_accrualEnd = m_paymentDue = NullDate();
        // True comes back here too, so a caller has to look at the dates to notice this case.
        return true;
    }
    // The period must come first, as the due date is derived from it.
    CalcAccrualPeriod(transactionDate, dueDay, dueDate);
    CalcPaymentDue(dueDay, dueDate);
    return true;
}

bool PaymentSchedule::ClampToLegalDate(DateType32* date) {
    if (LegalDate(*date)) return true;
    const int lastDay = DaysInMonth(date->GetMonth(), date->GetYear());
    // The day is only ever lowered: 31 April becomes 30 April, but a bad month stays illegal and
    // gives false.
    if (date->GetDay() > lastDay) date->SetDay(lastDay);
    return LegalDate(*date);
}

DateType32 PaymentSchedule::WithDay(DateType32 date, int day) {
    date.SetDay(day);
    return ClampToLegalDate(&date) ? date : NullDate();
}

void PaymentSchedule::AccrueOverYearOf(DateType32 date) {
    m_accrualStart = CreateDate(FirstGroup().m_accrualStart, 1, date.GetYear());
    m_accrualEnd = CreateDate(FirstGroup().m_accrualEnd, 12, date.GetYear());
}

void PaymentSchedule::AccrueOverQuarterOf(DateType32 date) {
    const std::int32_t quarter = DateToQuarter(date);
    m_accrualStart = QuarterToDate(quarter, PeriodDay::First);
    m_accrualStart.SetDay(FirstGroup().m_accrualStart);
    // Clamping lets one end day serve quarters of different length: 31 gives 30 June.
    m_accrualEnd = WithDay(QuarterToDate(quarter, PeriodDay::Last), FirstGroup().m_accrualEnd);
}

void PaymentSchedule::AccrueOverMonthOf(DateType32 date) {
    m_accrualStart = date;
    m_accrualStart.SetDay(FirstGroup().m_accrualStart);
    m_accrualEnd = WithDay(date, FirstGroup().m_accrualEnd);
}

DateType32 PaymentSchedule::DayOfMonthAfterPeriod(int day) const {
    // Reads the accrual end, so the period must be set already. A day of 31 after a March end
    // gives 30 April.
    return WithDay(MonthToDate(DateToMonth(m_accrualEnd) + 1, PeriodDay::First), day);
}
