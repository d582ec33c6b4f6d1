#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/RulesInfoAdapters.h>

DEFINE_CREATABLE_ADAPTER(IRulesInfo, Rules::CLSID_RulesInfo);
#define METHOD(...) DEFINE_CALL(IRulesInfoAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IRulesInfo.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IPaymentRulesInfo2, Rules::CLSID_RulesInfo);
#define METHOD(...) DEFINE_CALL(IPaymentRulesInfo2Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo2.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_VERSION(IPaymentRulesInfo3);
#define METHOD(...) DEFINE_CALL(IPaymentRulesInfo3Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo3.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_VERSION(IPaymentRulesInfo4);
#define METHOD(...) DEFINE_CALL(IPaymentRulesInfo4Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo4.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_VERSION(IPaymentRulesInfo5);
#define METHOD(...) DEFINE_CALL(IPaymentRulesInfo5Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo5.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_VERSION(IPaymentRulesInfo6);
#define METHOD(...) DEFINE_CALL(IPaymentRulesInfo6Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo6.def>
#include <velquin/component/Rows.inc>
