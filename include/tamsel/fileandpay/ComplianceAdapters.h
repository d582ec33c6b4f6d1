#pragma once

// Adapters of the rules. Their properties and calls are the rows of the interfaces' lists, in
// <velquin/component/rules/>.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/rules/Compliance.h>

/// The employee whose missing settings are asked for. The names travel only towards the component.
class TAMSEL_API IComplianceEmpMetaDataAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IComplianceEmpMetaData, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IComplianceEmpMetaData.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IComplianceItemSettingAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IComplianceItemSetting, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IComplianceItemSetting.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IComplianceValidationResultAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IComplianceValidationResult, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IComplianceValidationResult.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Hands out the two kinds of request, and answers them when they come back filled in.
class TAMSEL_API IComplianceRulesValidatorAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IComplianceRulesValidator, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IComplianceRulesValidator.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IComplianceRulesInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IComplianceRulesInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IComplianceRulesInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// One of the values that an item offers for choice.
class TAMSEL_API IComplianceItemListDataAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IComplianceItemListData, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IComplianceItemListData.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IComplianceItemAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IComplianceItem, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IComplianceItem.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
