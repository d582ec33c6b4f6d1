#pragma once

#include <velquin/base/TString.h>
#include <velquin/company/RecordNumber.h>

namespace standin {

/// What the file-and-pay service does when the company synchronises with it: it takes every e-payment and
/// e-filing that is on its way and reports the agency's acceptance. One that the agency or the service
/// rejected, or that was voided, stays as it is.
void SynchroniseFileAndPay();

/// What the service calls the payment.
Util::TString EPaymentReference(TransPtrType payment);
/// The number under which the agency accepts it.
Util::TString AgencyAckNumberFor(TransPtrType payment);

}  // namespace standin
