#pragma once

// The host's workflow that files a tax form and pays with it, as one submission.

#include <functional>

class UpcomingPayment;

namespace standin {

/// What PayrollFormProcessor::LaunchEFPTForms runs with the payment that goes with its form. While none is
/// set, it only says what the host would open. Answers the one set before.
std::function<void(UpcomingPayment*)> SetFormAndPaymentWorkflow(
    std::function<void(UpcomingPayment*)> workflow);

}  // namespace standin
