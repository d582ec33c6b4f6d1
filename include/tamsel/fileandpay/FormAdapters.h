#pragma once

// Adapters of the rules. Their properties and calls are the rows of the interfaces' lists, in
// <velquin/component/rules/>.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/rules/Forms.h>

class TAMSEL_API IFormInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IFormInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IFormInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IFormSubmitMethodAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IFormSubmitMethod, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IFormSubmitMethod.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IFormFilingFrequencyAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IFormFilingFrequency, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IFormFilingFrequency.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IFormTemplateGroupAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IFormTemplateGroup, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IFormTemplateGroup.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// One tax form that an agency expects.
class TAMSEL_API IRulesFormTemplateAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IRulesFormTemplate, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IRulesFormTemplate.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Adds whether the form must go with a payment, and with which.
class TAMSEL_API IRulesFormTemplate2Adapter : public IRulesFormTemplateAdapter {
    DECLARE_ADAPTER(Rules, IRulesFormTemplate2, IRulesFormTemplateAdapter);
#define COM_LIST <velquin/component/rules/IRulesFormTemplate2.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The root of the form rules. The default constructor creates its object.
class TAMSEL_API IFormRulesInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IFormRulesInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IFormRulesInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Over a component that lacks this version, every call answers E_FAIL, the inherited ones too.
class TAMSEL_API IFormRulesInfo2Adapter : public IFormRulesInfoAdapter {
    DECLARE_ADAPTER(Rules, IFormRulesInfo2, IFormRulesInfoAdapter);
#define COM_LIST <velquin/component/rules/IFormRulesInfo2.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
