#include "payroll/ServiceRecord.h"

#include <velquin/payroll/PayrollValidator.h>

using standin::CurrentSubscription;

std::unique_ptr<PayrollValidator> PayrollValidator::GetPayrollValidator() {
    return std::make_unique<PayrollValidator>(CurrentSubscription());
}

SubscriptionCode PayrollValidator::GetStatusCode() const {
    switch (m_subscription.status) {
        case WKRSubscriptionStatus::None: return SubscriptionCode::NotSubscribed;
        case WKRSubscriptionStatus::Subscribed: return SubscriptionCode::Active;
        case WKRSubscriptionStatus::CardRefused: return SubscriptionCode::CardRefused;
        case WKRSubscriptionStatus::Expired: return SubscriptionCode::Expired;
        case WKRSubscriptionStatus::Invalid: return SubscriptionCode::Invalid;
        case WKRSubscriptionStatus::DirectDepositWarning: return SubscriptionCode::ActiveWithWarning;
        case WKRSubscriptionStatus::Cancelled: return SubscriptionCode::Cancelled;
    }
    return SubscriptionCode::Unknown;
}

bool ValidatePayroll(DateType32 day) {
    const standin::Subscription& subscription = CurrentSubscription();
    const bool hasEnded = !subscription.endDate.IsZero() && subscription.endDate < day;
    return standin::IsInForce(subscription.status) && !hasEnded && CTaxTable::GetTaxTable();
}

const CTaxTable* CTaxTable::GetTaxTable() {
    static constexpr CTaxTable kInstalled;
    return CurrentSubscription().taxTableVersion.IsEmpty() ? nullptr : &kInstalled;
}
