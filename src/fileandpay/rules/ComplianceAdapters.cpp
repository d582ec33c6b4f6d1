#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/ComplianceAdapters.h>

DEFINE_ADAPTER(IComplianceEmpMetaData);
DEFINE_ADAPTER(IComplianceItemSetting);
DEFINE_ADAPTER(IComplianceValidationResult);

DEFINE_ADAPTER(IComplianceRulesValidator);
#define METHOD(...) DEFINE_CALL(IComplianceRulesValidatorAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IComplianceRulesValidator.def>
#include <velquin/component/Rows.inc>

DEFINE_ADAPTER(IComplianceRulesInfo);
#define METHOD(...) DEFINE_CALL(IComplianceRulesInfoAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IComplianceRulesInfo.def>
#include <velquin/component/Rows.inc>

DEFINE_ADAPTER(IComplianceItemListData);

DEFINE_ADAPTER(IComplianceItem);
#define METHOD(...) DEFINE_CALL(IComplianceItemAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/rules/IComplianceItem.def>
#include <velquin/component/Rows.inc>
