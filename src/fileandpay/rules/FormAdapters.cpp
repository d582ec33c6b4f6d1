#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/FormAdapters.h>

DEFINE_ADAPTER(IFormInfo);
DEFINE_ADAPTER(IFormSubmitMethod);
DEFINE_ADAPTER(IFormFilingFrequency);
DEFINE_ADAPTER(IFormTemplateGroup);

DEFINE_ADAPTER(IRulesFormTemplate);

HRESULT IRulesFormTemplateAdapter::GetSubmitMethod(Util::TString id, IFormSubmitMethodAdapter& method) {
    return WRAPPED_CALL(GetSubmitMethod, In(id), Out(method));
}

HRESULT IRulesFormTemplateAdapter::GetLawIDList(std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetLawIDList, Out(ids));
}

HRESULT IRulesFormTemplateAdapter::GetFormTemplateGroup(IFormTemplateGroupAdapter& group) {
    return WRAPPED_CALL(GetFormTemplateGroup, Out(group));
}

HRESULT IRulesFormTemplateAdapter::GetActiveSubmitMethodIDList(std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetActiveSubmitMethodIDList, Out(ids));
}

DEFINE_ADAPTER(IRulesFormTemplate2);

DEFINE_CREATABLE_ADAPTER(IFormRulesInfo, Rules::CLSID_FormRulesInfo);

HRESULT IFormRulesInfoAdapter::GetActiveFormTemplateIDList(std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetActiveFormTemplateIDList, Out(ids));
}

HRESULT IFormRulesInfoAdapter::GetFormTemplateByFormTemplateID(Util::TString id,
                                                               IRulesFormTemplateAdapter& form) {
    return WRAPPED_CALL(GetFormTemplateByFormTemplateID, In(id), Out(form));
}

HRESULT IFormRulesInfoAdapter::GetFormTemplateByFormID(Util::TString formId,
                                                       IRulesFormTemplateAdapter& form) {
    return WRAPPED_CALL(GetFormTemplateByFormID, In(formId), Out(form));
}

HRESULT IFormRulesInfoAdapter::GetActiveFormTemplateIDListFromLawIDs(std::vector<Util::TString> lawIds,
                                                                     std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetActiveFormTemplateIDListFromLawIDs, In(lawIds), Out(ids));
}

HRESULT IFormRulesInfoAdapter::GetFormTemplateGroup(Util::TString id, IFormTemplateGroupAdapter& group) {
    return WRAPPED_CALL(GetFormTemplateGroup, In(id), Out(group));
}

HRESULT IFormRulesInfoAdapter::GetActiveFormTemplateGroupIDList(std::vector<Util::TString>& ids) {
    return WRAPPED_CALL(GetActiveFormTemplateGroupIDList, Out(ids));
}

DEFINE_CREATABLE_VERSION(IFormRulesInfo2);

HRESULT IFormRulesInfo2Adapter::GetFormTemplate2ByFormTemplateID(Util::TString id,
                                                                 IRulesFormTemplate2Adapter& form) {
    return WRAPPED_CALL(GetFormTemplate2ByFormTemplateID, In(id), Out(form));
}

HRESULT IFormRulesInfo2Adapter::GetFormTemplate2ByFormID(Util::TString formId,
                                                         IRulesFormTemplate2Adapter& form) {
    return WRAPPED_CALL(GetFormTemplate2ByFormID, In(formId), Out(form));
}
