#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/PaymentAdapters.h>

DEFINE_ADAPTER(IPaymentFrequency);
DEFINE_ADAPTER(IPaymentFrequency2);
DEFINE_ADAPTER(IPaymentReason);
DEFINE_ADAPTER(IPaymentMethodRule);

DEFINE_ADAPTER(ISubmitMethod);
#define METHOD(...) DEFINE_CALL(ISubmitMethodAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/ISubmitMethod.def>
#include <velquin/component/Rows.inc>

DEFINE_ADAPTER(ISubmitMethod2);
#define METHOD(...) DEFINE_CALL(ISubmitMethod2Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/ISubmitMethod2.def>
#include <velquin/component/Rows.inc>

DEFINE_ADAPTER(ISubmitMethod3);
DEFINE_ADAPTER(ISubmitMethod4);

DEFINE_ADAPTER(IRulesPaymentTemplate);
#define METHOD(...) DEFINE_CALL(IRulesPaymentTemplateAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IRulesPaymentTemplate.def>
#include <velquin/component/Rows.inc>

DEFINE_ADAPTER(IRulesPaymentTemplate2);
#define METHOD(...) DEFINE_CALL(IRulesPaymentTemplate2Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IRulesPaymentTemplate2.def>
#include <velquin/component/Rows.inc>

DEFINE_ADAPTER(IRulesPaymentTemplate3);
