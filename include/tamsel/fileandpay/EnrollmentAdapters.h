#pragma once

// Adapters of the rules. Their properties and calls are the rows of the interfaces' lists, in
// <velquin/component/rules/>.

#include <tamsel/fileandpay/Adapter.h>
#include <tamsel/fileandpay/AgencyAdapters.h>

#include <velquin/component/rules/Enrollment.h>

class TAMSEL_API ICredentialFormHeaderAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialFormHeader, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/ICredentialFormHeader.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API ICredentialFormLoginAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialFormLogin, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/ICredentialFormLogin.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API ICredentialFormInputFieldAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialFormInputField, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/ICredentialFormInputField.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API ICredentialFormFooterAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialFormFooter, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/ICredentialFormFooter.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Describes a form. No credential passes through it.
class TAMSEL_API ICredentialDataAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ICredentialData, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/ICredentialData.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Whether, and how, a company must enrol before it can use a submit method.
class TAMSEL_API IEnrollmentGroupAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IEnrollmentGroup, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IEnrollmentGroup.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
