#pragma once

#include <velquin/base/TString.h>
#include <velquin/company/RecordNumber.h>

namespace standin {

// How the file-and-pay service names what it has been sent, for the sample company's history.

/// What the service calls the payment.
Util::TString EPaymentReference(TransPtrType payment);
/// The number under which the agency accepts it.
Util::TString AgencyAckNumberFor(TransPtrType payment);

}  // namespace standin
