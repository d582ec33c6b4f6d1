#pragma once

#include <tamsel/liabilities/PaymentSchedule.h>

// A federal due date that falls on a weekend moves to the Monday.

/// The calendar year, due on 31 January.
class FedAnnualPaymentSchedule final : public PaymentSchedule {
public:
    FedAnnualPaymentSchedule() : PaymentSchedule(LiabilityPayment::PaymentScheduleType::FedAnnual) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};

/// The quarter, due on the last day of the next month.
class FedQuarterlyPaymentSchedule final : public PaymentSchedule {
public:
    FedQuarterlyPaymentSchedule() : PaymentSchedule(LiabilityPayment::PaymentScheduleType::FedQuarterly) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};

/// The month, due on the 15th of the next.
class FedMonthlyPaymentSchedule final : public PaymentSchedule {
public:
    FedMonthlyPaymentSchedule() : PaymentSchedule(LiabilityPayment::PaymentScheduleType::FedMonthly) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};

/// Saturday to Tuesday, due on Friday; Wednesday to Friday, due on Wednesday.
class FedSemiWeeklyPaymentSchedule final : public PaymentSchedule {
public:
    FedSemiWeeklyPaymentSchedule() : PaymentSchedule(LiabilityPayment::PaymentScheduleType::FedSemiWeekly) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};

/// One day, or Friday to Sunday, due the day after.
class FedNextDayPaymentSchedule final : public PaymentSchedule {
public:
    FedNextDayPaymentSchedule() : PaymentSchedule(LiabilityPayment::PaymentScheduleType::FedNextDay) {}

private:
    void CalcAccrualPeriod(DateType32 date, int dueDay, DateType32 dueDate) override;
    void CalcPaymentDue(int dueDay, DateType32 dueDate) override;
};
