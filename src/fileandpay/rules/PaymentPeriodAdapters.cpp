#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/PaymentPeriodAdapters.h>

DEFINE_CREATABLE_ADAPTER(IPaymentPeriodRequest, Rules::CLSID_PaymentPeriodRequest);

DEFINE_ADAPTER(IPaymentPeriod);

HRESULT IPaymentPeriodAdapter::FixupUIString() { return WRAPPED_CALL(FixupUIString); }

DEFINE_ADAPTER(IPaymentPeriod2);

HRESULT IPaymentPeriod2Adapter::FixupUIString() { return WRAPPED_CALL(FixupUIString); }
