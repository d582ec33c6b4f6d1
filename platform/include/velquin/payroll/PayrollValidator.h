#pragma once

#include <velquin/payroll/ServiceRecord.h>

#include <memory>

enum class SubscriptionCode : std::uint16_t {
    Active = 359,
    CardRefused = 360,
    Expired = 361,
    Invalid = 362,
    Cancelled = 363,
    ActiveWithWarning = 364,
    Unknown = 365,
    NotSubscribed = 366,
};

/// Judges the subscription as it stood when the validator was made.
class PayrollValidator {
public:
    static std::unique_ptr<PayrollValidator> GetPayrollValidator();

    explicit PayrollValidator(WKRService::Details subscription) : m_subscription(std::move(subscription)) {}

    SubscriptionCode GetStatusCode() const;
    const Util::TString& GetCurrentTaxTableVersion() const { return m_subscription.taxTableVersion; }
    const Util::TString& GetSubscriptionNumber() const { return m_subscription.number; }

private:
    WKRService::Details m_subscription;
};

/// Whether a payroll can be run on that day without fetching an update first: the subscription has not
/// lapsed by then, and a tax table is installed.
bool ValidatePayroll(DateType32 day);

class CTaxTable {
public:
    /// Null when none is installed.
    static const CTaxTable* GetTaxTable();
};
