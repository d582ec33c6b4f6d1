#pragma once

// Adapters of the rules. Their properties and calls are the rows of the interfaces' lists, in
// <velquin/component/rules/>.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/rules/PaymentPeriods.h>

/// The default constructor makes a new request in the component, which its copies share.
class TAMSEL_API IPaymentPeriodRequestAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentPeriodRequest, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IPaymentPeriodRequest.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// A period and its due date. Its texts change only when the adapter is filled again.
class TAMSEL_API IPaymentPeriodAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentPeriod, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IPaymentPeriod.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The period as the rules give it and as the user's preferred schedule gives it. Its texts change only when
/// the adapter is filled again.
class TAMSEL_API IPaymentPeriod2Adapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IPaymentPeriod2, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IPaymentPeriod2.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
