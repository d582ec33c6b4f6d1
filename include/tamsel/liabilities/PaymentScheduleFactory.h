#pragma once

#include <tamsel/liabilities/PaymentSchedule.h>

#include <memory>

/// Hands out the nine deposit schedules. There is one object of each type for the whole process.
class TAMSEL_API PaymentScheduleFactory {
public:
    virtual ~PaymentScheduleFactory() = default;

    /// Null for a type that has no schedule. The object stays the factory's.
    virtual PaymentSchedule* Create(LiabilityPayment::PaymentScheduleType type);

    /// Destroys the schedules handed out so far.
    static void Delete();

private:
    static std::unique_ptr<PaymentSchedule> m_FedQuarterlyPaymentSchedule;
    static std::unique_ptr<PaymentSchedule> m_FedMonthlyPaymentSchedule;
    static std::unique_ptr<PaymentSchedule> m_FedSemiWeeklyPaymentSchedule;
    static std::unique_ptr<PaymentSchedule> m_FedNextDayPaymentSchedule;
    static std::unique_ptr<PaymentSchedule> m_CustomAnnualPaymentSchedule;
    static std::unique_ptr<PaymentSchedule> m_CustomQuarterlyPaymentSchedule;
    static std::unique_ptr<PaymentSchedule> m_CustomMonthlyPaymentSchedule;
    static std::unique_ptr<PaymentSchedule> m_CustomWeeklyPaymentSchedule;
    static std::unique_ptr<PaymentSchedule> m_FedAnnualPaymentSchedule;
};
