#include "component/rules/SampleRules.h"

#include <standin/forms/User.h>
#include <velquin/payroll/PayrollFormProcessor.h>

namespace {

constexpr const char* kEFileSubmitMethod = "EFE-EFILE";
constexpr const char* kPrintSubmitMethod = "EFE-PRINT";

}  // namespace

// The company files a form as the rules suggest by default.
HRESULT VelPayrollTaxFormTemplateBusinessObject::GetData(const Util::TString& formTemplateId,
                                                         VelPayrollTaxFormTemplate& form) const {
    const auto& forms = standin::rules::TheSampleRules().formTemplates;
    const auto found = forms.find(formTemplateId.c_str());
    if (found == forms.end()) return E_INVALIDARG;
    form.m_submitMethodRulesId =
        found->second.defaultSubmitMethod == "EFILE" ? kEFileSubmitMethod : kPrintSubmitMethod;
    return S_OK;
}

VelPayrollTaxFormTemplateBusinessObject*
VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject() {
    static VelPayrollTaxFormTemplateBusinessObject forms;
    return &forms;
}

void PayrollFormProcessor::LaunchEFPTForms(UpcomingPayment* /*payment*/) {
    standin::TellHostWouldOpen("the workflow that files the form and pays with it");
}
