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
#include <memory>
#include <set>

class CLiabilityCheck;
class UpcomingPayment;

namespace velhost {

/// The programs that this process starts, which have no business with the service, go without its
/// credentials; this process keeps them.
void KeepCredentialsFromChildren();

/// Refuses, before anything is recorded, to pay by e-payment what could not go out from this process: without
/// the service credentials, or without a bank account that pays electronically (the one that liabilities are
/// paid from, when `fromThePayLiabilityAccount`).
void RequireEPaymentsCanBeSent(bool fromThePayLiabilityAccount);

/// The liability check, read whole from the company file. Throws Failure when it cannot be.
std::unique_ptr<CLiabilityCheck> ReadLiabilityCheck(TransPtrType id);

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

/// What a sync did.
struct SyncOutcome {
    /// The service refused the credentials, and nothing was done.
    bool refused = false;
    /// Answers kept on the check whose submission they answer, or found there already.
    int kept = 0;
    /// Answers that fit no check of this company file: kept aside, and filed on none.
    int keptAside = 0;
    /// E-payments sent, and how many of them are not paid: refused, or not sent after all.
    int sent = 0;
    int unpaid = 0;
};

/// Asks for the answers after the token that the company file keeps, keeps each on the check whose
/// submission it answers and on its filed form, then the newest token, and sends the e-payments that are
/// still without one and that no other process is sending. Throws when the service could not answer, or an
/// answer could not be kept; the token then stays before it.
SyncOutcome SynchronizeAnswers();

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
