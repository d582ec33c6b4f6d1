#pragma once

// The host's side of the file-and-pay gateway: it sends the company's e-payments, alone or with the tax form
// that they go with, and keeps each answer in the company file: on its liability check, and on the filed form
// that went with it.
//
// The service credentials come from the environment of each call, never from the code or the company file:
// VELHOST_GATEWAY_SENDER_ID, VELHOST_GATEWAY_SUBSCRIPTION_KEY and VELHOST_GATEWAY_SERVICE_KEY. A request
// without them is refused by the service, and the refusal is kept like any other answer.

#include <velquin/base/Notify.h>
#include <velquin/company/RecordNumber.h>
#include <velquin/company/TransactionEvents.h>

#include <functional>
#include <set>

class UpcomingPayment;

namespace velhost {

/// Takes the service credentials out of this process's environment, so that a program that it starts, which
/// has no business with the service, never sees them. The gateway refuses this process's requests afterwards.
void WithholdCredentials();

/// The liability checks that this process records while it lives, by record number. Those that other users
/// record meanwhile are not among them.
class ChecksRecordedHere final : CNotify<CNotifyDataTransChanged> {
public:
    ChecksRecordedHere();

    const std::set<TransPtrType>& Checks() const { return m_recorded; }

private:
    void OnNotify(const CNotifyDataTransChanged* change) override;

    std::set<TransPtrType> m_before;
    std::set<TransPtrType> m_recorded;
};

/// Sends the check, when it is an e-payment that has not gone to the service yet, keeps the answer and prints
/// it; what keeps it from being paid is printed as an error. Answers whether it is paid: a check on paper is.
/// The same check is sent and told of once in a process.
bool SendEPayment(TransPtrType check);

/// Asks for the answers after the token that the company file keeps, keeps each on its check and its filed
/// form and then the newest token, and sends the e-payments that are still without one and that no other
/// process is sending. Answers how many answers there were, or -1 when the service refused the credentials;
/// throws when it could not answer, or an e-payment could not be sent.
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
