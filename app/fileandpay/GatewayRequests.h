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

/// Owns a SAFEARRAY, as _com_ptr_t owns an interface.
struct SafeArrayDestroyer {
    void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
};
using SafeArrayPtr = std::unique_ptr<SAFEARRAY, SafeArrayDestroyer>;

/// The filing of the form that a payment goes with, and the host's copy of that form: which form, for which
/// period, and what is paid. The filing points at the array without owning it (the component keeps a copy of
/// its own when the filing is sent), so the two go together, the filing first.
class FormFiling {
public:
    FormFiling(const IEFPFilingAdapter& filing, SafeArrayPtr form);
    FormFiling(const FormFiling&) = delete;
    FormFiling& operator=(const FormFiling&) = delete;

    const IEFPFilingAdapter& Filing() const { return m_filing; }

private:
    SafeArrayPtr m_form;
    IEFPFilingAdapter m_filing;
};

FormFiling FilingOf(IEFPTransactionProcessorAdapter& processor, const IEFPPaymentAdapter& payment,
                    const Util::TString& formTemplateId, const CLiabilityCheck& check);

}  // namespace velhost::gateway
