#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/EnrollmentAdapters.h>

DEFINE_ADAPTER(ICredentialFormHeader);
DEFINE_ADAPTER(ICredentialFormLogin);
DEFINE_ADAPTER(ICredentialFormInputField);
DEFINE_ADAPTER(ICredentialFormFooter);
DEFINE_ADAPTER(ICredentialData);

DEFINE_ADAPTER(IEnrollmentGroup);

HRESULT IEnrollmentGroupAdapter::GetCredentialData(ICredentialDataAdapter& form) {
    return WRAPPED_CALL(GetCredentialData, Out(form));
}

HRESULT IEnrollmentGroupAdapter::GetPaymentMethodRuleList(std::vector<Util::TString>& rules) {
    return WRAPPED_CALL(GetPaymentMethodRuleList, Out(rules));
}

HRESULT IEnrollmentGroupAdapter::GetEnrollmentCredentialData(ICredentialDataAdapter& form) {
    return WRAPPED_CALL(GetEnrollmentCredentialData, Out(form));
}

HRESULT IEnrollmentGroupAdapter::GetRelatedAgency(IAgencyAdapter& agency) {
    return WRAPPED_CALL(GetRelatedAgency, Out(agency));
}
