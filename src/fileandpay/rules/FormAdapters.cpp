#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/FormAdapters.h>

DEFINE_ADAPTER(IFormInfo);
DEFINE_ADAPTER(IFormSubmitMethod);
DEFINE_ADAPTER(IFormFilingFrequency);
DEFINE_ADAPTER(IFormTemplateGroup);

DEFINE_ADAPTER(IRulesFormTemplate);
#define METHOD(...) DEFINE_CALL(IRulesFormTemplateAdapter, __VA_ARGS__)
#include <velquin/component/rules/IRulesFormTemplate.def>

DEFINE_ADAPTER(IRulesFormTemplate2);

DEFINE_CREATABLE_ADAPTER(IFormRulesInfo, Rules::CLSID_FormRulesInfo);
#define METHOD(...) DEFINE_CALL(IFormRulesInfoAdapter, __VA_ARGS__)
#include <velquin/component/rules/IFormRulesInfo.def>

DEFINE_CREATABLE_VERSION(IFormRulesInfo2);
#define METHOD(...) DEFINE_CALL(IFormRulesInfo2Adapter, __VA_ARGS__)
#include <velquin/component/rules/IFormRulesInfo2.def>
