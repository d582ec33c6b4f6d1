#pragma once

#include <tamsel/liabilities/PaymentScheduleType.h>

#include <velquin/base/Date.h>

#include <vector>

/// One row of a schedule's configuration. Its days are weekdays in a weekly row, and otherwise days of
/// the month.
class TAMSEL_API PaymentGroup {
public:
    enum class Frequency : std::int32_t { Annual = 1, Quarterly, Monthly, Weekly, Daily };

    /// As a day of the month: its last, however long it is.
    static constexpr int kLastDay = 31;
    /// As the due day: the caller of Calculate supplies it.
    static constexpr int kCallersDay = 0;

    PaymentGroup(Frequency frequency, int accrualStart, int accrualEnd, int due)
        : m_frequency(frequency), m_accrualStart(accrualStart), m_accrualEnd(accrualEnd), m_due(due) {}
    virtual ~PaymentGroup() = default;

    Frequency m_frequency;
    std::int32_t m_accrualStart;
    std::int32_t m_accrualEnd;
    std::int32_t m_due;
};

/// A deposit schedule: finds the period in which a day's tax accrues, and the day on which it falls due.
/// Get one from PaymentScheduleFactory. No schedule knows holidays.
class TAMSEL_API PaymentSchedule {
public:
    virtual ~PaymentSchedule() = default;

    /// Loads the rows of this schedule's type.
    virtual bool Init();

    /// Overwrites the three dates below, and always answers true: a date that cannot be had is null.
    /// Only the custom schedules read the last two arguments. `dueDay` is a day of the month (quarterly
    /// and monthly) or a weekday (weekly); of `dueDate` the day and month count (annual).
    virtual bool Calculate(DateType32 transactionDate, int dueDay, DateType32 dueDate);

    virtual DateType32 GetAccrualStart() const { return m_accrualStart; }
    virtual DateType32 GetAccrualEnd() const { return m_accrualEnd; }
    virtual DateType32 GetPaymentDue() const { return m_paymentDue; }

protected:
    explicit PaymentSchedule(LiabilityPayment::PaymentScheduleType type) : m_type(type) {}

    virtual void CalcAccrualPeriod(DateType32 transactionDate, int dueDay, DateType32 dueDate) = 0;
    virtual void CalcPaymentDue(int dueDay, DateType32 dueDate) = 0;

    /// Brings a day beyond its month's end back to that end, and answers whether the date is then legal.
    static bool ClampToLegalDate(DateType32* date);
    /// That day of the date's month, clamped; the null date when there is none.
    static DateType32 WithDay(DateType32 date, int day);

    // The periods that a federal and a custom schedule have in common.
    void AccrueOverYearOf(DateType32 date);
    void AccrueOverQuarterOf(DateType32 date);
    void AccrueOverMonthOf(DateType32 date);

    DateType32 DayOfMonthAfterPeriod(int day) const;
    const PaymentGroup& FirstGroup() const { return m_groups.front(); }

    std::vector<PaymentGroup> m_groups;
    LiabilityPayment::PaymentScheduleType m_type;
    DateType32 m_accrualStart;
    DateType32 m_accrualEnd;
    DateType32 m_paymentDue;
};
