/*
 * Finds the display name of a payment schedule type by scanning a table fixed at compile time.
 */
#include <tamsel/liabilities/PaymentScheduleType.h>

namespace LiabilityPayment {

void NameForPaymentScheduleType(Util::TString& out, PaymentScheduleType type) {
    using enum PaymentScheduleType;
    static constexpr std::pair<PaymentScheduleType, const char*> kNames[] = {
        {None, "No Deposit Frequency"},
#define SCHEDULE(Name, number, name, ...) {Name, name},
#include <tamsel/liabilities/PaymentSchedules.def>
#undef SCHEDULE
        {AfterEveryPayroll, "After Every Payroll Run"},
    };
    // A type without an entry leaves out as the caller passed it.
    for (const auto& [named, name] : kNames)
        if (named == type) out = name;
}

}  // namespace LiabilityPayment
