#include "payrollcenter/pc_RecentChecks.h"

#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayVersionManager.h>
#include <tamsel/fileandpay/PaymentAdapters.h>
#include <tamsel/fileandpay/RulesInfoAdapters.h>
#include <tamsel/frame/ListCells.h>
#include <tamsel/liabilities/EFPStatusStringMap.h>
#include <tamsel/payrollcenter/PayLiabHistoryEPaymentsListCtrl.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <velquin/base/Strings.h>
#include <velquin/company/CLiabilityCheck.h>
#include <velquin/forms/TransactionForm.h>
#include <velquin/payroll/FilingWindows.h>

#include <new>

namespace {

constexpr const char* kSource = "pc_PayLiabHistoryEPaymentsListCtrl";
constexpr Util::LogChannel kLog{kSource, Util::LogLevel::Error, Util::LogEvent::General};
constexpr LayoutId kColumnsResource = 8357;
constexpr Util::TextId kAuditLinkText{10055, 11};

/// False when the service's rules say that an e-payment leaves the account as soon as it is received.
bool SupportsSettlementDate(const CLiabilityCheck& check) {
    if (!FileAndPayVersionManager::GetInstance().IsSupportsSettlementDateAvailable()) return true;
    IRulesInfoAdapter* rules = FileAndPayComFacade::GetInstance().RulesInfoAdapterInstance();
    IRulesPaymentTemplateAdapter rulesTemplate;
    ISubmitMethodAdapter method;
    if (!rules ||
        FAILED(rules->GetPaymentTemplate(check.GetPaymentTemplate().GetRulesPaymentTemplateID(),
                                         rulesTemplate)) ||
        FAILED(rulesTemplate.GetSubmitMethod(kEPaySubmitMethodId, method)))
        return true;
    const std::unique_ptr<ISubmitMethod4Adapter> newer(
        FileAndPayVersionManager::GetInstance().CastToISubmitMethod4(method));
    return !newer || newer->GetSupportsSettlementDate();
}

Util::TString PeriodText(const CLiabilityCheck& check) {
    Util::TString text = check.GetPeriodText();
    if (!text.IsEmpty()) return text;
    return DateToString(check.GetAccrualBeginDate(), YearFormat::Short) + " - " +
           DateToString(check.GetAccrualEndDate(), YearFormat::Short);
}

}  // namespace

PayLiabHistoryEPaymentsListCtrl::PayLiabHistoryEPaymentsListCtrl()
    : RowList({kListObject, kColumnsResource, kSource}) {}

const PayLiabHistoryEPaymentsListCtrl::Columns& PayLiabHistoryEPaymentsListCtrl::GetColumns() const {
    using Row = EPaymentHistoryRow;
    const auto shownAmount = [](const Row& row) { return BalNegate(row.amount); };
    static const Columns kColumns = {
        DateColumn(&Row::date),
        TextColumn(&Row::statusText,
                   [](const Row& row, const Cell& cell) {
                       if (IsToPrintStatusText(cell.text) || IsUnsentStatusText(cell.text))
                           DrawPaymentStatusIcon(cell.device, cell.rect, cell.text);
                       else if (!LiabilityPayment::EFPStatusStringMap::IsRejectedStatus(row.statusKey))
                           SetPlainStyle(cell.device);
                   }),
        TextColumn(&Row::paymentName),
        TextColumn(&Row::periodText),
        MoneyColumn(shownAmount),
        TextColumn(&Row::settlementText),
        TextColumn(&Row::referenceText),
        TextColumn(&Row::agencyAckNumber),
        TextColumn(&Row::auditLinkText),
    };
    return kColumns;
}

void PayLiabHistoryEPaymentsListCtrl::PopulateRecentLiabilityChecksVector() {
    if (!m_needsRepopulate) return;
    m_rows.clear();
    for (const CheckRef& ref : ReadEPaymentChecks()) {
        try {
            std::unique_ptr<CLiabilityCheck> check;
            if (FAILED(CLiabilityCheck::Create(ref.transactionId, &check))) continue;
            if (!Util::Ops::Verify(check != nullptr, "pLiabilityCheck", kSource)) continue;
            if (UserMaySee(check->GetPayee())) BuildEPaymentRow(*check, ref.transactionId);
        } catch (const std::bad_alloc&) {
            Util::Log(kLog)("Out of memory: the e-payments from %u on are not listed", ref.transactionId);
            break;
        }
    }
    ShowRows();
    m_needsRepopulate = false;
}

void PayLiabHistoryEPaymentsListCtrl::BuildEPaymentRow(const CLiabilityCheck& check, TransPtrType txnId) {
    LiabilityPayment::EFPStatusStringMap statusTexts;
    m_rows.push_back({
        .txnId = txnId,
        .date = check.GetDate(),
        .statusText = statusTexts.GetDetailedStatusString(check.GetEFPStatusKey()),
        .statusKey = check.GetEFPStatusKey(),
        .paymentName = check.GetPaymentTemplate().GetName(),
        .periodText = PeriodText(check),
        .amount = check.GetAmount(),
        .settlementText = SupportsSettlementDate(check)
                              ? DateToString(check.GetSettlementDate(), YearFormat::Short)
                              : Util::TString("Upon Receipt"),
        .referenceText = check.GetReferenceText(),
        .auditLinkText = Util::LoadText(GetVelPInstance(), kAuditLinkText),
        .agencyAckNumber = LiabilityPayment::GetEPayAgencyAckNum(txnId),
    });
}

FormParam PayLiabHistoryEPaymentsListCtrl::OnCellClick(std::int32_t row, std::int32_t column) {
    const EPaymentHistoryRow& payment = m_rows[row];
    switch (column) {
        case kStatus:
            if (LiabilityPayment::EFPStatusStringMap::IsRejectedStatus(payment.statusKey))
                FileAndPayRejectionDialog::Create(static_cast<std::int32_t>(payment.txnId));
            break;
        case kPaymentName: EditTrans(payment.txnId, TVIEW_LIABCHECK); break;
        case kAuditLink: PaymentAuditTrail::Create(payment.txnId); break;
        default: break;
    }
    return 0;
}
