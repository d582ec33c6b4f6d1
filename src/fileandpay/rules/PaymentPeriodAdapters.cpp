#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/PaymentPeriodAdapters.h>

DEFINE_CREATABLE_ADAPTER(IPaymentPeriodRequest, Rules::CLSID_PaymentPeriodRequest);

DEFINE_ADAPTER(IPaymentPeriod);
#define METHOD(...) DEFINE_CALL(IPaymentPeriodAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IPaymentPeriod.def>
#include <velquin/component/Rows.inc>

DEFINE_ADAPTER(IPaymentPeriod2);
#define METHOD(...) DEFINE_CALL(IPaymentPeriod2Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IPaymentPeriod2.def>
#include <velquin/component/Rows.inc>
