#include <tamsel/liabilities/PaymentScheduleType.h>

namespace LiabilityPayment {

void NameForPaymentScheduleType(Util::TString& out, PaymentScheduleType type) {
    using enum PaymentScheduleType;
    static constexpr std::pair<PaymentScheduleType, const char*> kNames[] = {
        {None, "No Deposit Frequency"},
        {FedQuarterly, "Federal Quarterly"},
        {FedMonthly, "Federal Monthly"},
        {FedSemiWeekly, "Federal Semiweekly"},
        {FedNextDay, "Federal Next Day"},
        {CustomAnnual, "Annually"},
        {CustomQuarterly, "Quarterly"},
        {CustomMonthly, "Monthly"},
        {CustomWeekly, "Weekly"},
        {FedAnnual, "Federal Annually"},
        {AfterEveryPayroll, "After Every Payroll Run"},
    };
    for (const auto& [named, name] : kNames)
        if (named == type) out = name;
}

}  // namespace LiabilityPayment
