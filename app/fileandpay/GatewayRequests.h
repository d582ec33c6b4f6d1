#pragma once

// What Gateway.cpp sends to the file-and-pay service, built from the company file: the credentials of a call,
// the payment request of a check, and the filing of the tax form that it goes with.

#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>

#include <velquin/base/Strings.h>
#include <velquin/company/CLiabilityCheck.h>
#include <velquin/company/CPaymentTemplate.h>
#include <velquin/windows/Automation.h>

#include <memory>

namespace velhost::gateway {

/// Made for one call and dropped after it.
IEFPServiceCredentialsAdapter CredentialsFromSettings(IEFPTransactionProcessorAdapter& processor);

/// The tax form that a payment of this template goes out with, if any.
Util::TString FormSentWith(const CPaymentTemplate& payment);

/// Whether this process has the three parts of the service credentials.
bool HasCredentials();

/// The payment request of a recorded e-payment: its lines, the bank account it is paid from, the company and
/// the agency. It goes under the check's own submission id, which its answers carry back.
IEFPPaymentAdapter PaymentOf(IEFPTransactionProcessorAdapter& processor, const Util::TString& submission,
                             const CLiabilityCheck& check);

/// The host's copy of the form that a payment goes with: which form, for which period, and what is paid.
/// The array is the host's, and is destroyed after the call.
struct FormBytes {
    struct Destroy {
        void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
    };
    std::unique_ptr<SAFEARRAY, Destroy> array;
};

FormBytes FormOf(const IEFPTransactionProcessorAdapter& processor, const Util::TString& formTemplateId,
                 const CLiabilityCheck& check);

IEFPFilingAdapter FilingOf(IEFPTransactionProcessorAdapter& processor, const IEFPPaymentAdapter& payment,
                           const Util::TString& formTemplateId, SAFEARRAY* form);

}  // namespace velhost::gateway
