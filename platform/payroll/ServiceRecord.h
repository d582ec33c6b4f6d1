#pragma once

#include <standin/payroll/Subscription.h>

namespace standin {

/// The open company's subscription; one of no kind and without features when there is none.
const Subscription& CurrentSubscription();

/// Whether the service still serves a subscription in this state.
bool IsInForce(WKRSubscriptionStatus status);

}  // namespace standin
