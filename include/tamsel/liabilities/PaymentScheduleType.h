#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>

namespace LiabilityPayment {

enum class PaymentScheduleType : std::int32_t {
    None = 0,
    FedQuarterly = 1,
    FedMonthly = 2,
    FedSemiWeekly = 3,
    FedNextDay = 4,
    CustomAnnual = 5,
    CustomQuarterly = 6,
    CustomMonthly = 7,
    CustomWeekly = 8,
    FedAnnual = 9,
    AfterEveryPayroll = 10,
};

/// Leaves `out` as it is for a number that is no schedule type.
TAMSEL_API void NameForPaymentScheduleType(Util::TString& out, PaymentScheduleType type);

}  // namespace LiabilityPayment
