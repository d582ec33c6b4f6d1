#include "base/ProcessWide.h"
#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/PaymentRules.h>
#include <velquin/payroll/TaxFormTemplates.h>

using standin::Sql;

namespace {

HRESULT Verdict(bool accepted) { return accepted ? S_OK : E_INVALIDARG; }

HRESULT Run(const std::function<void()>& work) {
    if (!standin::IsCompanyFileOpen()) return E_FAIL;
    return standin::Guarded(work, "taxformtemplates").Succeeded() ? S_OK : E_FAIL;
}

}  // namespace

HRESULT VelPayrollTaxFormTemplateBusinessObject::GetCollection(
    std::vector<VelPayrollTaxFormTemplate>& forms) {
    return Run([&] {
        forms.clear();
        for (Sql row("SELECT tax_form_template_id, rules_form_template_id, rules_submit_method_id, "
                     "rules_frequency_id FROM payroll_tax_form_template ORDER BY tax_form_template_id");
             row.Step();) {
            VelPayrollTaxFormTemplate& form = forms.emplace_back();
            form.m_id = row.Get<RecordNumber>(0);
            form.m_formTemplateRulesId = row.Get<Util::TString>(1);
            form.m_submitMethodRulesId = row.Get<Util::TString>(2);
            form.m_frequencyRulesId = row.Get<Util::TString>(3);
        }
    });
}

HRESULT VelPayrollTaxFormTemplateBusinessObject::Save(VelPayrollTaxFormTemplate& form) {
    return Run([&] {
        if (form.m_id == 0) {
            Sql("INSERT INTO payroll_tax_form_template DEFAULT VALUES").Run();
            Sql added("SELECT last_insert_rowid()");
            added.Step();
            form.m_id = added.Get<RecordNumber>(0);
        }
        Sql("UPDATE payroll_tax_form_template SET rules_form_template_id = ?, rules_submit_method_id = ?, "
            "rules_frequency_id = ? WHERE tax_form_template_id = ?",
            form.m_formTemplateRulesId, form.m_submitMethodRulesId, form.m_frequencyRulesId, form.m_id)
            .Run();
    });
}

HRESULT VelPayrollTaxFormTemplateBusinessObject::ValidateFormTemplateRulesId(
    const Util::TString& formTemplateId) {
    standin::PaymentRules* rules = standin::GetPaymentRules();
    return Verdict(!rules || rules->HasFormTemplate(formTemplateId));
}

HRESULT VelPayrollTaxFormTemplateBusinessObject::ValidateSubmitMethodRulesId(
    const Util::TString& formTemplateId, const Util::TString& methodId) {
    standin::PaymentRules* rules = standin::GetPaymentRules();
    return Verdict(!rules || methodId.IsEmpty() || rules->HasFormSubmitMethod(formTemplateId, methodId));
}

HRESULT VelPayrollTaxFormTemplateBusinessObject::ValidateFrequencyRulesId(const Util::TString& formTemplateId,
                                                                          const Util::TString& frequencyId) {
    standin::PaymentRules* rules = standin::GetPaymentRules();
    return Verdict(!rules || frequencyId.IsEmpty() || rules->HasFormFrequency(formTemplateId, frequencyId));
}

VelPayrollTaxFormTemplateBusinessObject&
VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject() {
    return standin::ProcessWide<VelPayrollTaxFormTemplateBusinessObject>();
}
