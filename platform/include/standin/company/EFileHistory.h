#pragma once

#include <velquin/base/Date.h>
#include <velquin/base/Status.h>
#include <velquin/company/Locks.h>
#include <velquin/company/RecordNumber.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace standin {

/// One step in the life of an e-payment.
struct EFileEvent {
    DateType32 date;
    /// A status key, such as "EFESubmit" or "AgencyAck".
    Util::TString status;
    /// What the file-and-pay service calls the payment.
    Util::TString reference;
    Util::TString agencyAckNumber;
    /// Such as the reason for a rejection.
    Util::TString message;
};

/// Appends to a liability check's history, and announces the check as changed.
Util::Status AddEFileEvent(TransPtrType check, const EFileEvent& event);

/// Appends the service's answer to the check's history unless it is the check's latest event already, in one
/// step, so that two processes that keep the same answer at once keep it once.
Util::Status KeepEFileAnswer(TransPtrType check, const EFileEvent& answer);

/// Oldest first.
Util::Status ReadEFileHistory(TransPtrType check, std::vector<EFileEvent>& history);
/// Oldest first; empty also when it cannot be read.
std::vector<EFileEvent> EFileHistoryOf(TransPtrType check);

/// The id under which the e-payment goes to the file-and-pay service, made the first time it is asked for
/// and the same ever after. No other check of any company file has it.
Util::Status SubmissionIdOf(TransPtrType check, Util::TString& submission);
/// The check that went to the service under that id; none when no check of this company file did.
Util::Status CheckOfSubmission(const Util::TString& submission, std::optional<TransPtrType>& check);

/// Keeps aside an answer of the service about no check of this company file, once by its token. `isNew` is
/// false when it was kept before.
Util::Status KeepStrayAnswer(std::int64_t token, const EFileEvent& answer, bool& isNew);

/// Holds an e-payment for sending it to the file-and-pay service, and waits while another process holds it.
/// A sender holds the check from before it is sent until its answer is kept, so that no two processes send it
/// at once. The hold ends with the lock, or with the process; unlocked when the company is not open.
CLockBase HoldEPayment(TransPtrType check);
/// The same, but never waits: unlocked while another process holds it.
CLockBase TryHoldEPayment(TransPtrType check);

/// Marks a held e-payment as sent (`CCheck::WasEverSent`) before it goes to the service, so that a process
/// that holds it later knows that the service may have it although no answer is kept. `marked` is false when
/// it was marked already.
Util::Status MarkEPaymentSent(TransPtrType check, bool& marked);

}  // namespace standin
