#include "base/ProcessWide.h"
#include "company/Sql.h"
#include "payroll/Collection.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/PaymentRules.h>
#include <standin/payroll/TaxForms.h>
#include <velquin/base/Xml.h>
#include <velquin/payroll/BusinessObjects.h>

namespace {

using standin::Sql;

constexpr const char* kSource = "taxforms";

Util::TString Number(std::int32_t number) { return Util::TString(std::string_view(std::to_string(number))); }

}  // namespace

Util::TString VelPayrollTaxForm::ToString() const {
    return Util::XmlRecord("TaxForm", {{"id", Number(m_fields.id)},
                                       {"name", m_fields.name},
                                       {"agency", m_fields.agency},
                                       {"period_end", DateToIsoString(m_fields.periodEnd)},
                                       {"filed_on", DateToIsoString(m_fields.filedOn)},
                                       {"status", m_fields.status}});
}

Util::TString VelPayrollTaxFormTemplate::ToString() const {
    return Util::XmlRecord("TaxFormTemplate", {{"id", Number(static_cast<std::int32_t>(m_id))},
                                               {"form_template", m_formTemplateRulesId},
                                               {"submit_method", m_submitMethodRulesId},
                                               {"frequency", m_frequencyRulesId}});
}

HRESULT VelPayrollTaxFormBusinessObject::GetCollection(std::vector<VelPayrollTaxForm>& forms) const {
    return standin::CollectRows<VelPayrollTaxForm>(
        forms,
        "SELECT tax_form_id, name, agency, period_end_date, filed_date, status, tax_form_template_id, "
        "period_begin_date, confirmation_code, agency_ack_number, message FROM payroll_tax_form "
        "ORDER BY filed_date, tax_form_id",
        [](Sql& row) {
            return VelPayrollTaxForm::Fields{
                row.Get<std::int32_t>(0),  row.Get<Util::TString>(1), row.Get<Util::TString>(2),
                row.Get<DateType32>(3),    row.Get<DateType32>(4),    row.Get<Util::TString>(5),
                row.Get<RecordNumber>(6),  row.Get<DateType32>(7),    row.Get<Util::TString>(8),
                row.Get<Util::TString>(9), row.Get<Util::TString>(10)};
        },
        kSource);
}

// Templates ---------------------------------------------------------------------------------------------

namespace {

constexpr const char* kSelectTemplates =
    "SELECT tax_form_template_id, rules_form_template_id, rules_submit_method_id, rules_frequency_id "
    "FROM payroll_tax_form_template";

HRESULT Verdict(bool accepted) { return accepted ? S_OK : E_INVALIDARG; }

HRESULT Run(const std::function<void()>& work) {
    if (!standin::IsCompanyFileOpen()) return E_FAIL;
    return standin::Guarded(work, kSource).Succeeded() ? S_OK : E_FAIL;
}

}  // namespace

/// One row of kSelectTemplates.
struct VelPayrollTaxFormTemplateBusinessObject::Row {
    static void Read(Sql& row, VelPayrollTaxFormTemplate& form) {
        form.m_id = row.Get<RecordNumber>(0);
        form.m_formTemplateRulesId = row.Get<Util::TString>(1);
        form.m_submitMethodRulesId = row.Get<Util::TString>(2);
        form.m_frequencyRulesId = row.Get<Util::TString>(3);
    }
};

HRESULT VelPayrollTaxFormTemplateBusinessObject::GetCollection(
    std::vector<VelPayrollTaxFormTemplate>& forms) const {
    return Run([&] {
        forms.clear();
        for (Sql row(std::string(kSelectTemplates) + " ORDER BY tax_form_template_id"); row.Step();)
            Row::Read(row, forms.emplace_back());
    });
}

HRESULT VelPayrollTaxFormTemplateBusinessObject::GetData(RecordNumber id,
                                                         VelPayrollTaxFormTemplate& form) const {
    bool found = false;
    const HRESULT result = Run([&] {
        Sql row(std::string(kSelectTemplates) + " WHERE tax_form_template_id = ?", id);
        found = row.Step();
        if (found) Row::Read(row, form);
    });
    if (FAILED(result)) return result;
    return found ? S_OK : E_INVALIDARG;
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

VelPayrollTaxFormBusinessObject& VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject() {
    return standin::ProcessWide<VelPayrollTaxFormBusinessObject>();
}

VelPayrollTaxFormTemplateBusinessObject&
VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject() {
    return standin::ProcessWide<VelPayrollTaxFormTemplateBusinessObject>();
}

Util::Status standin::KeepFilingAnswer(std::int64_t filingId, const VelPayrollTaxForm::Fields& form) {
    return Guarded(
        [&] {
            Sql("INSERT INTO payroll_tax_form (name, agency, period_end_date, filed_date, status, "
                "tax_form_template_id, period_begin_date, confirmation_code, agency_ack_number, message, "
                "filing_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "ON CONFLICT (filing_id) DO UPDATE SET status = excluded.status, "
                "confirmation_code = excluded.confirmation_code, agency_ack_number = "
                "excluded.agency_ack_number, "
                "message = excluded.message",
                form.name, form.agency, form.periodEnd, form.filedOn, form.status, form.formTemplate,
                form.periodBegin, form.confirmationCode, form.agencyAckNumber, form.message, filingId)
                .Run();
        },
        kSource);
}

Util::Status standin::SaveTaxForm(const VelPayrollTaxForm::Fields& form) {
    return Guarded(
        [&] {
            // An update in place, so that the service's id of a filing stays on its row.
            Sql insert(
                "INSERT INTO payroll_tax_form (tax_form_id, name, agency, period_end_date, filed_date, "
                "status, "
                "tax_form_template_id, period_begin_date, confirmation_code, agency_ack_number, message) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (tax_form_id) DO UPDATE SET "
                "name = excluded.name, agency = excluded.agency, period_end_date = excluded.period_end_date, "
                "filed_date = excluded.filed_date, status = excluded.status, "
                "tax_form_template_id = excluded.tax_form_template_id, "
                "period_begin_date = excluded.period_begin_date, confirmation_code = "
                "excluded.confirmation_code, "
                "agency_ack_number = excluded.agency_ack_number, message = excluded.message");
            if (form.id == 0)
                insert.BindNull();
            else
                insert.Bind(form.id);
            insert.Bind(form.name);
            insert.Bind(form.agency);
            insert.Bind(form.periodEnd);
            insert.Bind(form.filedOn);
            insert.Bind(form.status);
            insert.Bind(form.formTemplate);
            insert.Bind(form.periodBegin);
            insert.Bind(form.confirmationCode);
            insert.Bind(form.agencyAckNumber);
            insert.Bind(form.message);
            insert.Run();
        },
        kSource);
}
