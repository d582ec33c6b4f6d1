#pragma once

#include <tamsel/liabilities/PaymentSchedule.h>

// The caller chooses the due day, and it stays where it falls, weekend or not.

/// The calendar year, due on a day and month of the next.
class CustomAnnualPaymentSchedule final : public PaymentSchedule {
public:
    CustomAnnualPaymentSchedule() : PaymentSchedule(LiabilityPayment::PaymentScheduleType::CustomAnnual) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};

/// The quarter, due on a day of the next month.
class CustomQuarterlyPaymentSchedule final : public PaymentSchedule {
public:
    CustomQuarterlyPaymentSchedule()
        : PaymentSchedule(LiabilityPayment::PaymentScheduleType::CustomQuarterly) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};

/// The month, due on a day of the next.
class CustomMonthlyPaymentSchedule final : public PaymentSchedule {
public:
    CustomMonthlyPaymentSchedule() : PaymentSchedule(LiabilityPayment::PaymentScheduleType::CustomMonthly) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};

/// Saturday to Friday, due on a weekday of the following week.
class CustomWeeklyPaymentSchedule final : public PaymentSchedule {
public:
    CustomWeeklyPaymentSchedule() : PaymentSchedule(LiabilityPayment::PaymentScheduleType::CustomWeekly) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};
