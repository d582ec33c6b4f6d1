#pragma once

#include <velquin/base/Date.h>
#include <velquin/base/Status.h>
#include <velquin/company/RecordNumber.h>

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

/// Oldest first.
std::vector<EFileEvent> EFileHistoryOf(TransPtrType check);

}  // namespace standin
