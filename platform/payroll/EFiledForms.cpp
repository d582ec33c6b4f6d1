/*
 * Looks up filed tax forms by record number and turns them into filing times for an audit trail or
 * into a history that the user reads. Both uses go through TaxFormOf, which fetches the forms anew
 * on each call and hands back a copy of the fields, so nothing is kept between calls.
 */
#include <standin/forms/User.h>
#include <standin/payroll/TaxForms.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/BusinessObjects.h>
#include <velquin/payroll/EFiledForms.h>

#include <chrono>

namespace {

/// A form is sent at noon of the day that it is filed on.
std::int64_t SentAt(DateType32 filedOn) {
    // Zero stands for no time. Noon never yields it for a real date, since midnights are whole
    // multiples of 86400: 2 January 1970 gives 86400 + 43200 = 129600.
    if (filedOn.IsZero()) return 0;
    const std::chrono::sys_days day{std::chrono::year(filedOn.GetYear()) / filedOn.GetMonth() /
                                    filedOn.GetDay()};
    constexpr std::int64_t kNoon = 12 * 3600;
    return std::chrono::duration_cast<std::chrono::seconds>(day.time_since_epoch()).count() + kNoon;
}

}  // namespace

int EFP::EFPAuditTrail::GetAuditTrailTimestamps(std::vector<AuditTimestampRec>& records,
                                                EFPHistoryType type) {
    // Other history types leave the records as they were.
    if (type != EFPHistoryType::Filing) return 0;
    int found = 0;
    for (AuditTimestampRec& record : records) {
        const std::optional<VelPayrollTaxForm::Fields> form = standin::TaxFormOf(record.recordId);
        record.timestamp = form ? SentAt(form->filedOn) : 0;
        // Adds one for a record that got a time, so the result counts the forms found with a
        // filing date.
        found += record.timestamp != 0;
    }
    return found;
}

void FilingAuditTrail::Create(RecordNumber form) {
    const std::optional<VelPayrollTaxForm::Fields> filing = standin::TaxFormOf(form);
    std::string trail = "The history of this filing:";
    if (!filing) trail += "\nThere is no such filing.";
    if (filing) {
        trail += "\n" + std::string(DateToString(filing->filedOn, YearFormat::Preferred).View()) +
                 "  sent to the service as " + std::string(filing->confirmationCode.View());
        trail += "\nNow: " + std::string(filing->status.View());
        if (!filing->agencyAckNumber.IsEmpty())
            trail += ", acknowledged as " + std::string(filing->agencyAckNumber.View());
        if (!filing->message.IsEmpty()) trail += ": " + std::string(filing->message.View());
    }
    standin::TheUser().Tell(standin::MessageKind::Information, trail);
}

namespace standin {

std::optional<VelPayrollTaxForm::Fields> TaxFormOf(RecordNumber form) {
    std::vector<VelPayrollTaxForm> forms;
    // A failed read and an unknown number look the same to the caller: no value.
    if (FAILED(VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject().GetCollection(forms)))
        return {};
    for (const VelPayrollTaxForm& candidate : forms)
        if (candidate.GetRecordId() == form) return candidate.GetFields();
    return {};
}

}  // namespace standin
