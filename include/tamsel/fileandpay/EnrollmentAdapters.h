#pragma once

// Adapters of the rules. Their properties are the rows of <velquin/component/rules/Enrollment.h>.

#include <tamsel/fileandpay/Adapter.h>
#include <tamsel/fileandpay/AgencyAdapters.h>

#include <velquin/component/rules/Enrollment.h>

class TAMSEL_API ICredentialFormHeaderAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialFormHeader, FileAndPayComAdapter);
};

class TAMSEL_API ICredentialFormLoginAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialFormLogin, FileAndPayComAdapter);
};

class TAMSEL_API ICredentialFormInputFieldAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialFormInputField, FileAndPayComAdapter);
};

class TAMSEL_API ICredentialFormFooterAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialFormFooter, FileAndPayComAdapter);
};

/// Describes a form. No credential passes through it.
class TAMSEL_API ICredentialDataAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialData, FileAndPayComAdapter);
};

/// Whether, and how, a company must enrol before it can use a submit method.
class TAMSEL_API IEnrollmentGroupAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IEnrollmentGroup, FileAndPayComAdapter);

public:
    HRESULT GetCredentialData(ICredentialDataAdapter& form);
    HRESULT GetPaymentMethodRuleList(std::vector<Util::TString>& rules);
    HRESULT GetEnrollmentCredentialData(ICredentialDataAdapter& form);
    HRESULT GetRelatedAgency(IAgencyAdapter& agency);
};
