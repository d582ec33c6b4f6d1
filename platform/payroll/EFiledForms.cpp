#include "base/ProcessWide.h"
#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <standin/forms/User.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/EFiledForms.h>
#include <velquin/payroll/TaxFormTemplates.h>

using standin::Sql;

namespace {

constexpr const char* kColumns =
    "record_id, tax_form_template_id, efp_status, period_begin, period_end, confirmation_code, "
    "agency_ack_number, filed_at, message";

standin::EFiledForm Read(Sql& row) {
    return {row.Get<RecordNumber>(1),  row.Get<DateType32>(3),    row.Get<DateType32>(4),
            row.Get<std::int64_t>(7),  row.Get<Util::TString>(2), row.Get<Util::TString>(5),
            row.Get<Util::TString>(6), row.Get<Util::TString>(8)};
}

}  // namespace

HRESULT VelPayrollTaxFormBusinessObject::GetCollection(std::vector<VelPayrollTaxForm>& forms) const {
    if (!standin::IsCompanyFileOpen()) return E_FAIL;
    forms.clear();
    return standin::Guarded([&] {
               for (Sql row(std::string("SELECT ") + kColumns + " FROM efiled_tax_form ORDER BY record_id");
                    row.Step();) {
                   const standin::EFiledForm stored = Read(row);
                   VelPayrollTaxForm& form = forms.emplace_back();
                   form.m_recordId = row.Get<RecordNumber>(0);
                   form.m_formTemplateId = stored.formTemplate;
                   form.m_status = stored.status;
                   form.m_periodBegin = stored.periodBegin;
                   form.m_periodEnd = stored.periodEnd;
                   form.m_confirmationCode = stored.confirmationCode;
                   form.m_agencyAckNumber = stored.agencyAckNumber;
               }
           }).Succeeded()
               ? S_OK
               : E_FAIL;
}

HRESULT VelPayrollTaxFormTemplateBusinessObject::GetData(RecordNumber id, VelPayrollTaxFormTemplate& form) {
    std::vector<VelPayrollTaxFormTemplate> forms;
    RETURN_IF_FAILED(GetCollection(forms));
    for (const VelPayrollTaxFormTemplate& candidate : forms)
        if (candidate.GetID() == id) {
            form = candidate;
            return S_OK;
        }
    return E_INVALIDARG;
}

VelPayrollTaxFormBusinessObject& VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject() {
    return standin::ProcessWide<VelPayrollTaxFormBusinessObject>();
}

int EFP::EFPAuditTrail::GetAuditTrailTimestamps(std::vector<AuditTimestampRec>& records,
                                                EFPHistoryType type) {
    if (type != EFPHistoryType::Filing) return 0;
    int found = 0;
    for (AuditTimestampRec& record : records) {
        const std::optional<standin::EFiledForm> form = standin::EFiledFormOf(record.recordId);
        record.timestamp = form ? form->filedAt : 0;
        found += record.timestamp != 0;
    }
    return found;
}

void FilingAuditTrail::Create(RecordNumber form) {
    const std::optional<standin::EFiledForm> filing = standin::EFiledFormOf(form);
    std::string trail = "The history of this filing:";
    if (!filing) trail += "\nThere is no such filing.";
    if (filing) {
        trail += "\n" +
                 std::string(DateToString(DateAndTimeToDate(filing->filedAt), YearFormat::Preferred).View()) +
                 "  sent to the service as " + std::string(filing->confirmationCode.View());
        trail += "\nNow: " + std::string(filing->status.View());
        if (!filing->agencyAckNumber.IsEmpty())
            trail += ", acknowledged as " + std::string(filing->agencyAckNumber.View());
        if (!filing->message.IsEmpty()) trail += ": " + std::string(filing->message.View());
    }
    standin::TheUser().Tell(standin::MessageKind::Information, trail);
}

namespace standin {

RecordNumber AddEFiledForm(const EFiledForm& form) {
    RecordNumber added = 0;
    Guarded([&] {
        Sql("INSERT INTO efiled_tax_form (tax_form_template_id, efp_status, period_begin, period_end, "
            "confirmation_code, agency_ack_number, filed_at, message) VALUES (?, ?, ?, ?, ?, NULLIF(?, ''), "
            "?, "
            "NULLIF(?, ''))",
            form.formTemplate, form.status, form.periodBegin, form.periodEnd, form.confirmationCode,
            form.agencyAckNumber, form.filedAt, form.message)
            .Run();
        Sql last("SELECT last_insert_rowid()");
        if (last.Step()) added = last.Get<RecordNumber>(0);
    });
    return added;
}

Util::Status AnswerEFiledForm(RecordNumber form, const Util::TString& status,
                              const Util::TString& agencyAckNumber, const Util::TString& message) {
    return Guarded([&] {
        Sql("UPDATE efiled_tax_form SET efp_status = ?, agency_ack_number = NULLIF(?, ''), message = "
            "NULLIF(?, '') "
            "WHERE record_id = ?",
            status, agencyAckNumber, message, form)
            .Run();
    });
}

std::optional<EFiledForm> EFiledFormOf(RecordNumber form) {
    std::optional<EFiledForm> found;
    Guarded([&] {
        Sql row(std::string("SELECT ") + kColumns + " FROM efiled_tax_form WHERE record_id = ?", form);
        if (row.Step()) found = Read(row);
    });
    return found;
}

}  // namespace standin
