#pragma once

// The host's side of the file-and-pay gateway: it sends the company's e-payments, alone or with the tax form
// that they go with, and keeps each answer on its liability check in the company file.
//
// The service credentials come from the environment of each call, never from the code or the company file:
// VELHOST_GATEWAY_SENDER_ID, VELHOST_GATEWAY_SUBSCRIPTION_KEY and VELHOST_GATEWAY_SERVICE_KEY. A request
// without them is refused by the service, and the refusal is kept like any other answer.

#include <velquin/company/RecordNumber.h>

#include <functional>
#include <set>

class UpcomingPayment;

namespace velhost {

/// Takes the service credentials out of this process's environment, so that a program that it starts, which
/// has no business with the service, never sees them. The gateway refuses this process's requests afterwards.
void WithholdCredentials();

/// The liability payments of the company file, by record number.
std::set<TransPtrType> RecordedLiabilityPayments();
/// Those that have been recorded since `before` was read.
std::set<TransPtrType> RecordedLiabilityPaymentsSince(const std::set<TransPtrType>& before);

/// Sends each of these checks that is an e-payment the service has not answered, keeps the answer on it and
/// prints it.
void SubmitEPayments(const std::set<TransPtrType>& checks);

/// Asks for the answers after the token that the company file keeps, keeps each on its check and then the
/// newest token, and sends the e-payments that are still without one. Answers how many answers there were, or
/// -1 when the service refused the credentials; throws when it could not answer.
int SynchronizeAnswers();

/// While it lives, the host has the gateway, the command "velw:fileandpay_sync" and the workflow that pays
/// with a tax form.
class GatewayInstalled {
public:
    GatewayInstalled();
    GatewayInstalled(const GatewayInstalled&) = delete;
    GatewayInstalled& operator=(const GatewayInstalled&) = delete;
    ~GatewayInstalled();

private:
    std::function<void(UpcomingPayment*)> m_previousWorkflow;
};

}  // namespace velhost
