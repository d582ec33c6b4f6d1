/*
 * Lists the tax forms filed electronically, with their status, agency and confirmation data.
 * Populating reads the forms and their audit timestamps, joins them by position and looks up the
 * form and agency names in the rules. A click on a rejected status opens the rejection dialog, and
 * a click on the link opens the audit trail of that filing.
 */
#include <tamsel/fileandpay/AgencyAdapters.h>
#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FormAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>
#include <tamsel/frame/ListCells.h>
#include <tamsel/liabilities/EFPStatusStringMap.h>
#include <tamsel/payrollcenter/EfilingHistoryListCtrl.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <velquin/base/Resources.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/BusinessObjects.h>
#include <velquin/payroll/EFiledForms.h>
#include <velquin/payroll/FilingWindows.h>

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace {

constexpr const char* kSource = "pc_EfilingHistoryListCtrl";
constexpr Util::LogChannel kLog{kSource, Util::LogLevel::Info, Util::LogEvent::General};
constexpr LayoutId kColumnsResource = 11452;
constexpr Util::TextId kLinkText{11244, 1};

/// Empty when the template cannot be read, or the rules are not at hand.
Util::TString FormAndAgency(RecordNumber formTemplateId) {
    VelPayrollTaxFormTemplate formTemplate;
    IFormRulesInfoAdapter* formRules = FileAndPayComFacade::GetInstance().FormRulesInfoAdapterInstance();
    // The read and the rules adapter are tested together: if either fails, the row gets an empty
    // text and is still listed.
    if (FAILED(VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().GetData(
            formTemplateId, formTemplate)) ||
        !formRules)
        return {};
    IRulesFormTemplateAdapter rulesForm;
    // The lookup is a chain: the company's template gives the rules id, the rules form gives the
    // agency id, and that gives the agency's name.
    formRules->GetFormTemplateByFormTemplateID(formTemplate.GetFormTemplateRulesId(), rulesForm);
    IRulesInfoAdapter* rules = FileAndPayComFacade::GetInstance().RulesInfoAdapterInstance();
    if (!rules) return {};
    IAgencyAdapter agency;
    rules->GetAgency(rulesForm.GetAgencyID(), agency);
    // A form named "941" of an agency named "IRS" reads "941 (IRS)".
    return Util::FormatString("%s (%s)", rulesForm.GetName().c_str(), agency.GetName().c_str());
}

/// Its log line says that it comes from `where`.
std::vector<EfilingHistoryRow> ReadEfilings(Util::SourceLocation where) {
    std::vector<VelPayrollTaxForm> forms;
    VelBusinessObjectFactory::GetVelPayrollTaxFormBusinessObject().GetCollection(forms);
    std::vector<EFP::AuditTimestampRec> stamps;
    stamps.reserve(forms.size());
    // One entry per form in the same order, because the rows below pair forms and timestamps by
    // index.
    for (const VelPayrollTaxForm& form : forms) stamps.push_back({form.GetRecordId()});
    const int received = EFP::EFPAuditTrail::GetAuditTrailTimestamps(stamps, EFP::EFPHistoryType::Filing);
    // A different count is only logged. The rows are still built for all forms, using whatever
    // timestamps the entries hold.
    if (received != static_cast<int>(forms.size()))
        Util::Log(kLog, where)("E-Filing date stamps: Expected <%d>, Received <%d>.",
                               static_cast<int>(forms.size()), received);
    LiabilityPayment::EFPStatusStringMap statusTexts;
    // Loaded once, since the link text is the same in every row.
    const Util::TString linkText = Util::LoadText(GetVelPInstance(), kLinkText);
    std::vector<EfilingHistoryRow> rows;
    for (std::size_t index = 0; index < forms.size(); ++index) {
        const VelPayrollTaxForm& form = forms[index];
        rows.push_back({
            .recordId = form.GetRecordId(),
            .filedDate = DateAndTimeToDate(stamps[index].timestamp),
            .status = statusTexts.GetDetailedStatusString(form.GetEfpFilingStatus()),
            .statusKey = form.GetEfpFilingStatus(),
            .form = FormAndAgency(form.GetFormTemplateId()),
            .period = DateToString(form.GetPeriodBeginDate(), YearFormat::Short) + " - " +
                      DateToString(form.GetPeriodEndDate(), YearFormat::Short),
            .confirmation = form.GetConfirmationCode(),
            .linkText = linkText,
            .ackNumber = form.GetAgencyAckNum(),
        });
    }
    // The rows are built in the order of the collection and listed the other way round. Reversing
    // comes last, since the pairing with the timestamps depends on the original order.
    std::ranges::reverse(rows);
    return rows;
}

}  // namespace

EfilingHistoryListCtrl::EfilingHistoryListCtrl() : RowList({kListObject, kColumnsResource, kSource}) {}

const EfilingHistoryListCtrl::Columns& EfilingHistoryListCtrl::GetColumns() const {
    using Row = EfilingHistoryRow;
    // Built on the first call and shared by the lists. The order of the entries sets the column
    // order, so moving one affects the kStatus and kLink tests in OnCellClick.
    static const Columns kColumns = {
        DateColumn(&Row::filedDate),
        TextColumn(&Row::status,
                   [](const Row& row, const Cell& cell) {
                       // A rejected status keeps its own style, which sets it apart as the one
                       // that can be clicked. Other statuses are drawn plain.
                       if (!LiabilityPayment::EFPStatusStringMap::IsRejectedStatus(row.statusKey))
                           SetPlainStyle(cell.device);
                   }),
        TextColumn(&Row::form),
        TextColumn(&Row::period),
        TextColumn(&Row::confirmation),
        TextColumn(&Row::ackNumber),
        TextColumn(&Row::linkText),
    };
    return kColumns;
}

void EfilingHistoryListCtrl::PopulateEfilingHistoryVector() {
    // The location is taken in the capture, which belongs to this method, so the log line names
    // this method and not the lambda or ReadEfilings.
    Repopulate([where = Util::SourceLocation::current()] { return ReadEfilings(where); });
}

FormParam EfilingHistoryListCtrl::OnCellClick(std::int32_t row, std::int32_t column) {
    // The row is used as an index without a range check, so the caller must pass a row that
    // exists.
    const EfilingHistoryRow& filing = m_rows[row];
    if (column == kStatus && LiabilityPayment::EFPStatusStringMap::IsRejectedStatus(filing.statusKey)) {
        try {
            // The dialog takes a 32-bit id. A record id that does not fit, such as 3000000000,
            // makes the cast throw; the catch reports it through Verify and no dialog opens.
            FileAndPayRejectionDialog::Create(boost::lexical_cast<std::int32_t>(filing.recordId),
                                              FileAndPayRejectionDialog::Subject::Filing);
        } catch (const boost::bad_lexical_cast&) {
            Util::Ops::Verify(false, "the record id of the filing fits the rejection dialog", kSource);
        }
    }
    // Works for a filing of any status and passes the record id without narrowing it.
    if (column == kLink) FilingAuditTrail::Create(filing.recordId);
    return 0;
}
