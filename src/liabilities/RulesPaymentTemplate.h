#pragma once

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>

/// The rules' payment template of this id. It is empty when the rules cannot give it, and then so is all
/// that is asked of it.
inline IRulesPaymentTemplateAdapter RulesPaymentTemplate(const Util::TString& rulesTemplateId) {
    IRulesPaymentTemplateAdapter rules;
    FileAndPayComFacade::GetInstance().RulesInfoAdapterInstance()->GetPaymentTemplate(rulesTemplateId, rules);
    return rules;
}

/// The ids of the template's active submit methods; none when they cannot be had.
inline std::vector<Util::TString> ActiveSubmitMethods(IRulesPaymentTemplateAdapter& rules) {
    std::vector<Util::TString> methods;
    rules.GetActiveSubmitMethodIDList(methods);
    return methods;
}
