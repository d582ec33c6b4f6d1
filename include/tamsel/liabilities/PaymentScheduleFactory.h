#pragma once

#include <tamsel/liabilities/PaymentSchedule.h>

#include <memory>

/// Hands out the deposit schedules. There is one object of each type for the whole process.
class TAMSEL_API PaymentScheduleFactory {
public:
    virtual ~PaymentScheduleFactory() = default;

    /// Null for a type that has no schedule. The object stays the factory's.
    virtual PaymentSchedule* Create(LiabilityPayment::PaymentScheduleType type);

    /// Destroys the schedules handed out so far.
    static void Delete();

private:
    // One for each schedule, named after its class.
#define SCHEDULE(Name, ...) static std::unique_ptr<PaymentSchedule> m_##Name##PaymentSchedule;
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
};
