#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>

namespace LiabilityPayment {

/// The deposit schedules, and the two types that are no schedule.
enum class PaymentScheduleType : std::int32_t {
    None = 0,
#define SCHEDULE(Name, number, ...) Name = number,
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
    AfterEveryPayroll = 10,
};

/// Leaves `out` as it is for a number that is no schedule type.
TAMSEL_API void NameForPaymentScheduleType(Util::TString& out, PaymentScheduleType type);

}  // namespace LiabilityPayment
