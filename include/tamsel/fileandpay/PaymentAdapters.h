#pragma once

// Adapters of the rules. Their properties and calls are the rows of the interfaces' lists, in
// <velquin/component/rules/>.

#include <tamsel/fileandpay/Adapter.h>
#include <tamsel/fileandpay/PaymentPeriodAdapters.h>

#include <velquin/component/rules/Payments.h>

class TAMSEL_API IPaymentFrequencyAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentFrequency, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IPaymentFrequency.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPaymentFrequency2Adapter : public IPaymentFrequencyAdapter {
    DECLARE_ADAPTER(Rules, IPaymentFrequency2, IPaymentFrequencyAdapter);
#define COM_LIST <velquin/component/rules/IPaymentFrequency2.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPaymentReasonAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentReason, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IPaymentReason.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPaymentMethodRuleAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentMethodRule, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IPaymentMethodRule.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// One way of sending a payment. A day given to SetToday reaches the component with the next
/// GetISubmitMethodPtr, and with nothing else.
class TAMSEL_API ISubmitMethodAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, ISubmitMethod, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/ISubmitMethod.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API ISubmitMethod2Adapter : public ISubmitMethodAdapter {
    DECLARE_ADAPTER(Rules, ISubmitMethod2, ISubmitMethodAdapter);
#define COM_LIST <velquin/component/rules/ISubmitMethod2.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API ISubmitMethod3Adapter : public ISubmitMethod2Adapter {
    DECLARE_ADAPTER(Rules, ISubmitMethod3, ISubmitMethod2Adapter);
#define COM_LIST <velquin/component/rules/ISubmitMethod3.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API ISubmitMethod4Adapter : public ISubmitMethod3Adapter {
    DECLARE_ADAPTER(Rules, ISubmitMethod4, ISubmitMethod3Adapter);
#define COM_LIST <velquin/component/rules/ISubmitMethod4.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// One kind of tax payment to one agency.
class TAMSEL_API IRulesPaymentTemplateAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IRulesPaymentTemplate, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IRulesPaymentTemplate.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Adds whether the payment must go with a form, and with which.
class TAMSEL_API IRulesPaymentTemplate2Adapter : public IRulesPaymentTemplateAdapter {
    DECLARE_ADAPTER(Rules, IRulesPaymentTemplate2, IRulesPaymentTemplateAdapter);
#define COM_LIST <velquin/component/rules/IRulesPaymentTemplate2.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IRulesPaymentTemplate3Adapter : public IRulesPaymentTemplate2Adapter {
    DECLARE_ADAPTER(Rules, IRulesPaymentTemplate3, IRulesPaymentTemplate2Adapter);
#define COM_LIST <velquin/component/rules/IRulesPaymentTemplate3.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
