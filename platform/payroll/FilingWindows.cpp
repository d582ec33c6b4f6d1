/*
 * Shows the user what became of a filing or an e-payment, as text put together here and passed to
 * TheUser. A filing carries just its present status, whereas a payment has a list of events, from
 * which one window picks a rejection and the other prints the whole list.
 */
#include <standin/company/EFileHistory.h>
#include <standin/forms/User.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/EFiledForms.h>
#include <velquin/payroll/FilingWindows.h>

#include <algorithm>

namespace {

// The status must end in exactly "Reject", capital included; "Rejected" does not count.
bool IsRejection(const standin::EFileEvent& event) { return event.status.View().ends_with("Reject"); }

std::string Line(const standin::EFileEvent& event) {
    std::string line = std::string(DateToString(event.date, YearFormat::Preferred).View()) + "  " +
                       std::string(event.status.View());
    if (!event.agencyAckNumber.IsEmpty())
        line += ", acknowledged as " + std::string(event.agencyAckNumber.View());
    if (!event.message.IsEmpty()) line += ": " + std::string(event.message.View());
    return line;
}

}  // namespace

void FileAndPayRejectionDialog::Create(std::int32_t id, Subject subject) {
    if (subject == Subject::Filing) {
        const std::optional<VelPayrollTaxForm::Fields> filing =
            standin::TaxFormOf(static_cast<RecordNumber>(id));
        // A filing that is not found gets the same answer as one that was not rejected.
        const bool rejected = filing && filing->status.View().ends_with("Reject");
        standin::TheUser().Tell(standin::MessageKind::Information,
                                rejected ? "The filing was rejected: " + std::string(filing->message.View())
                                         : std::string("This filing has not been rejected."));
        return;
    }
    const std::vector<standin::EFileEvent> history = standin::EFileHistoryOf(static_cast<TransPtrType>(id));
    // Searched from the back, so when a payment was rejected more than once, the last rejection in
    // the list is shown. The iterator points into history, which must outlive its use below.
    const auto rejection = std::ranges::find_if(history.rbegin(), history.rend(), IsRejection);
    standin::TheUser().Tell(standin::MessageKind::Information,
                            rejection == history.rend() ? "This payment has not been rejected."
                                                        : "The payment was rejected. " + Line(*rejection));
}

void PaymentAuditTrail::Create(TransPtrType transaction) {
    std::string trail = "The history of this e-payment:";
    const std::vector<standin::EFileEvent> history = standin::EFileHistoryOf(transaction);
    for (const standin::EFileEvent& event : history) trail += "\n" + Line(event);
    if (history.empty()) trail += "\nIt has not been sent yet.";
    standin::TheUser().Tell(standin::MessageKind::Information, trail);
}
