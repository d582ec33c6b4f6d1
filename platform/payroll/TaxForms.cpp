#include "base/ProcessWide.h"
#include "company/Sql.h"

#include <standin/payroll/TaxForms.h>
#include <velquin/base/Xml.h>
#include <velquin/payroll/BusinessObjects.h>

namespace {

using standin::Sql;

constexpr const char* kSource = "taxforms";

Util::TString Number(std::int32_t number) { return Util::TString(std::string_view(std::to_string(number))); }

template <class Record>
HRESULT Collect(std::vector<Record>& records, const char* select,
                const std::function<typename Record::Fields(Sql&)>& read) {
    std::vector<Record> found;
    const Util::Status status = standin::Guarded(
        [&] {
            for (Sql row(select); row.Step();) found.emplace_back(read(row));
        },
        kSource);
    if (status.Failed()) return E_FAIL;
    records.insert(records.end(), found.begin(), found.end());
    return S_OK;
}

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
    return Util::XmlRecord("TaxFormTemplate", {{"id", Number(m_fields.id)},
                                               {"name", m_fields.name},
                                               {"agency", m_fields.agency},
                                               {"version", m_fields.version}});
}

HRESULT VelPayrollTaxFormBusinessObject::GetCollection(std::vector<VelPayrollTaxForm>& forms) const {
    return Collect<VelPayrollTaxForm>(
        forms,
        "SELECT tax_form_id, name, agency, period_end_date, filed_date, status FROM payroll_tax_form "
        "ORDER BY filed_date, tax_form_id",
        [](Sql& row) {
            return VelPayrollTaxForm::Fields{row.Get<std::int32_t>(0),  row.Get<Util::TString>(1),
                                             row.Get<Util::TString>(2), row.Get<DateType32>(3),
                                             row.Get<DateType32>(4),    row.Get<Util::TString>(5)};
        });
}

HRESULT VelPayrollTaxFormTemplateBusinessObject::GetCollection(
    std::vector<VelPayrollTaxFormTemplate>& templates) const {
    return Collect<VelPayrollTaxFormTemplate>(
        templates, "SELECT template_id, name, agency, version FROM payroll_tax_form_template ORDER BY 1",
        [](Sql& row) {
            return VelPayrollTaxFormTemplate::Fields{row.Get<std::int32_t>(0), row.Get<Util::TString>(1),
                                                     row.Get<Util::TString>(2), row.Get<Util::TString>(3)};
        });
}

VelPayrollTaxFormBusinessObject* VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject() {
    return &standin::ProcessWide<VelPayrollTaxFormBusinessObject>();
}

VelPayrollTaxFormTemplateBusinessObject*
VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject() {
    return &standin::ProcessWide<VelPayrollTaxFormTemplateBusinessObject>();
}

Util::Status standin::SaveTaxForm(const VelPayrollTaxForm::Fields& form) {
    return Guarded(
        [&] {
            Sql insert("INSERT INTO payroll_tax_form VALUES (?, ?, ?, ?, ?, ?)");
            if (form.id == 0)
                insert.BindNull();
            else
                insert.Bind(form.id);
            insert.Bind(form.name);
            insert.Bind(form.agency);
            insert.Bind(form.periodEnd);
            insert.Bind(form.filedOn);
            insert.Bind(form.status);
            insert.Run();
        },
        kSource);
}

Util::Status standin::SaveTaxFormTemplate(const VelPayrollTaxFormTemplate::Fields& formTemplate) {
    return Guarded(
        [&] {
            Sql insert("INSERT INTO payroll_tax_form_template VALUES (?, ?, ?, ?)");
            if (formTemplate.id == 0)
                insert.BindNull();
            else
                insert.Bind(formTemplate.id);
            insert.Bind(formTemplate.name);
            insert.Bind(formTemplate.agency);
            insert.Bind(formTemplate.version);
            insert.Run();
        },
        kSource);
}
