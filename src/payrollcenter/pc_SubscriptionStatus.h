#pragma once

#include <tamsel/payrollcenter/CSubscriptionStatus.h>

inline constexpr Util::LogChannel kSubscriptionLog{"payrollservicestatus", Util::LogLevel::Trace,
                                                   Util::LogEvent::Diagnostic};

/// Re-arms the midnight timer, and has the pane rebuild the status and show it.
void RefreshSubscriptionForNewDay();

/// Null unless the company has a service record that can be used.
const ClassicPayrollService* ValidServiceRecord();

/// One thing that can be said about a subscription.
struct SubscriptionSummary {
    SubscriptionStatusIndicatorType indicator;
    std::uint16_t displayText;
    std::uint16_t linkText;
    SubscriptionStatusLinkActionType linkAction;
    PayrollSubscriptionAlertType alert = PayrollSubscriptionAlertType::None;
};

namespace Summary {

using enum SubscriptionStatusIndicatorType;
using Link = SubscriptionStatusLinkActionType;
using Alert = PayrollSubscriptionAlertType;

inline constexpr SubscriptionSummary kUnexamined{Good, 109, 110, Link::Information};
inline constexpr SubscriptionSummary kSampleCompany{Good, 137, 138, Link::Information};
inline constexpr SubscriptionSummary kNoTaxTable{Notice, 111, 112, Link::Information};
inline constexpr SubscriptionSummary kNotValidated{RedAlert, 131, 132, Link::Information, Alert::Account};

// By the validator's code.
inline constexpr SubscriptionSummary kActive{Good, 109, 110, Link::Account};
inline constexpr SubscriptionSummary kCardRefused{RedAlert, 115, 116, Link::Billing, Alert::Card};
inline constexpr SubscriptionSummary kExpired{RedAlert, 117, 118, Link::Account, Alert::Expired};
inline constexpr SubscriptionSummary kInvalid{RedAlert, 119, 120, Link::Account, Alert::Account};
inline constexpr SubscriptionSummary kCancelled{RedAlert, 121, 122, Link::PayrollOptions, Alert::Account};
inline constexpr SubscriptionSummary kNotSubscribed{Notice, 129, 130, Link::Information};

// By the state of the renewal.
inline constexpr SubscriptionSummary kRenewalDueSoon{Notice, 153, 154, Link::Renewal};
inline constexpr SubscriptionSummary kInGracePeriod{RedAlert, 147, 148, Link::Billing, Alert::Expired};
inline constexpr SubscriptionSummary kLapsed{RedAlert, 149, 150, Link::Billing, Alert::Lapsed};
inline constexpr SubscriptionSummary kNoCard{RedAlert, 143, 144, Link::Billing, Alert::Card};
inline constexpr SubscriptionSummary kCardExpiring{RedAlert, 145, 146, Link::Billing, Alert::Card};
inline constexpr SubscriptionSummary kCardExpired{RedAlert, 140, 141, Link::Billing, Alert::Card};
inline constexpr SubscriptionSummary kCardToConfirm{Notice, 151, 152, Link::Account};

// By the state of the tax service.
inline constexpr SubscriptionSummary kTaxServiceVerified{Notice, 135, 136, Link::PayrollSetup};
inline constexpr SubscriptionSummary kTaxServiceApplied{Notice, 133, 134, Link::AssistedSignup};
inline constexpr SubscriptionSummary kTaxServiceInactive{Notice, 139, 142, Link::AssistedSignup};

}  // namespace Summary
