#pragma once

#include <velquin/payroll/ServiceRecord.h>

// The payroll service's side of the open company's subscription.

namespace standin {

using Subscription = WKRService::Details;

/// A subscription that is paid up for months to come, with the features of its kind, all active.
Subscription PaidSubscription(FSService kind = FSService::Enhanced);

/// Replaces the company's subscription, and sends CNotifyPayrollSvcStatusChange.
Util::Status SaveSubscription(const Subscription& subscription);

Util::Status SavePayrollStatusValue(const Util::TString& section, const Util::TString& key,
                                    const Util::TString& value);

}  // namespace standin
