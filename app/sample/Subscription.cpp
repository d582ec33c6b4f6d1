#include "app/Errors.h"
#include "app/sample/Aspects.h"

#include <standin/payroll/Subscription.h>
#include <velquin/payroll/PayrollStatus.h>

namespace velhost::sample {

void AddSubscription(const Plan& /*plan*/) {
    struct Setting {
        const char* section;
        const char* key;
        const char* value;
    };
    constexpr Setting kSettings[] = {
        {PayrollStatus::kFeaturesSection, PayrollStatus::kDdStatusFeature, "y"},
        {PayrollStatus::kFeaturesSection, "enablepayLiabilityReminderFeature", "y"},
        {"PayrollCenterRevamp", "WebMarketingContentEnabled", "y"},
        {"PayrollCenterRevamp", "WebMarketingContentUri", "https://payroll.velquin.example/center/"},
    };

    Require(standin::SaveSubscription(standin::PaidSubscription()));
    for (const auto& [section, key, value] : kSettings)
        Require(standin::SavePayrollStatusValue(section, key, value));
}

}  // namespace velhost::sample
