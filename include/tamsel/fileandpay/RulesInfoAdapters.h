#pragma once

// Adapters of the rules. Their properties and calls are the rows of the interfaces' lists, in
// <velquin/component/rules/>.

#include <tamsel/fileandpay/Adapter.h>
#include <tamsel/fileandpay/ComplianceAdapters.h>
#include <tamsel/fileandpay/EnrollmentAdapters.h>
#include <tamsel/fileandpay/PaymentAdapters.h>

#include <velquin/component/rules/RulesInfo.h>

/// The root of the rules. The default constructor creates its object.
class TAMSEL_API IRulesInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IRulesInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IRulesInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// IRulesInfoAdapter with a richer payment period, and the first of a chain of versions. The default
/// constructor of each creates an object; if that lacks the version, every call answers E_FAIL.
class TAMSEL_API IPaymentRulesInfo2Adapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo2, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo2.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPaymentRulesInfo3Adapter : public IPaymentRulesInfo2Adapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo3, IPaymentRulesInfo2Adapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo3.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPaymentRulesInfo4Adapter : public IPaymentRulesInfo3Adapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo4, IPaymentRulesInfo3Adapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo4.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPaymentRulesInfo5Adapter : public IPaymentRulesInfo4Adapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo5, IPaymentRulesInfo4Adapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo5.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPaymentRulesInfo6Adapter : public IPaymentRulesInfo5Adapter {
    DECLARE_ADAPTER(Rules, IPaymentRulesInfo6, IPaymentRulesInfo5Adapter);
#define COM_LIST <velquin/component/rules/IPaymentRulesInfo6.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
