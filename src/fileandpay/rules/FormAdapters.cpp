#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/FormAdapters.h>

DEFINE_ADAPTER(IFormInfo);
DEFINE_ADAPTER(IFormSubmitMethod);
DEFINE_ADAPTER(IFormFilingFrequency);
DEFINE_ADAPTER(IFormTemplateGroup);

DEFINE_ADAPTER(IRulesFormTemplate);
#define METHOD(...) DEFINE_CALL(IRulesFormTemplateAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IRulesFormTemplate.def>
#include <velquin/component/Rows.inc>

DEFINE_ADAPTER(IRulesFormTemplate2);

DEFINE_CREATABLE_ADAPTER(IFormRulesInfo, Rules::CLSID_FormRulesInfo);
#define METHOD(...) DEFINE_CALL(IFormRulesInfoAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IFormRulesInfo.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_VERSION(IFormRulesInfo2);
#define METHOD(...) DEFINE_CALL(IFormRulesInfo2Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IFormRulesInfo2.def>
#include <velquin/component/Rows.inc>
