#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/ComplianceAdapters.h>

DEFINE_ADAPTER(IComplianceEmpMetaData);
DEFINE_ADAPTER(IComplianceItemSetting);
DEFINE_ADAPTER(IComplianceValidationResult);

DEFINE_ADAPTER(IComplianceRulesValidator);

HRESULT IComplianceRulesValidatorAdapter::Validate(IComplianceItemSettingAdapter setting,
                                                   IComplianceValidationResultAdapter& result) {
    return WRAPPED_CALL(Validate, In(setting), Out(result));
}

HRESULT IComplianceRulesValidatorAdapter::GetComplianceItemSetting(IComplianceItemSettingAdapter& setting) {
    return WRAPPED_CALL(GetComplianceItemSetting, Out(setting));
}

HRESULT IComplianceRulesValidatorAdapter::GetComplianceEmpMetaData(IComplianceEmpMetaDataAdapter& employee) {
    return WRAPPED_CALL(GetComplianceEmpMetaData, Out(employee));
}

HRESULT IComplianceRulesValidatorAdapter::GetAnyMissingComplianceSettings(
    IComplianceEmpMetaDataAdapter employee, std::vector<Util::TString>& names) {
    return WRAPPED_CALL(GetAnyMissingComplianceSettings, In(employee), Out(names));
}

DEFINE_ADAPTER(IComplianceRulesInfo);

HRESULT IComplianceRulesInfoAdapter::GetComplianceRulesValidator(
    IComplianceRulesValidatorAdapter& validator) {
    return WRAPPED_CALL(GetComplianceRulesValidator, Out(validator));
}

HRESULT IComplianceRulesInfoAdapter::GetComplianceDomainCount(std::int32_t& count) {
    return WRAPPED_CALL(GetComplianceDomainCount, Out(count));
}

HRESULT IComplianceRulesInfoAdapter::GetComplianceDomainAtIndex(std::int32_t index, Util::TString& domain) {
    return WRAPPED_CALL(GetComplianceDomainAtIndex, In(index), Out(domain));
}

DEFINE_ADAPTER(IComplianceItemListData);

DEFINE_ADAPTER(IComplianceItem);

HRESULT IComplianceItemAdapter::GetListDataCount(std::int32_t& count) {
    return WRAPPED_CALL(GetListDataCount, Out(count));
}

HRESULT IComplianceItemAdapter::GetListDataAtIndex(std::int32_t index,
                                                   IComplianceItemListDataAdapter& choice) {
    return WRAPPED_CALL(GetListDataAtIndex, In(index), Out(choice));
}
