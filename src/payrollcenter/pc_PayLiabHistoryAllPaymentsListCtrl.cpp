#include "payrollcenter/pc_RecentChecks.h"

#include <tamsel/frame/ListCells.h>
#include <tamsel/payrollcenter/PayLiabHistoryAllPaymentsListCtrl.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <velquin/base/Strings.h>
#include <velquin/company/CAccnt.h>
#include <velquin/company/CLiabilityCheck.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/TargType.h>
#include <velquin/company/Users.h>
#include <velquin/forms/CArguments.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/TransactionForm.h>
#include <velquin/payroll/ServiceFeatures.h>
#include <velquin/payroll/ServicePages.h>

namespace {

constexpr const char* kSource = "pc_PayLiabHistoryAllPaymentsListCtrl";
constexpr LayoutId kColumnsResource = 11433;
constexpr LayoutId kContextMenu = 512;
constexpr Util::TextId kConfirmTitle{10100, 233};
constexpr Util::TextId kRemoveQuestion{10100, 232};

bool HasAmount(const BalType& amount) { return !amount.IsEmpty() && !amount.IsZero(); }

bool IsToSend(const BalType& sentAmount, const CCheck& check) {
    return HasAmount(sentAmount) && check.GetOnlineState() == OnlineState::Online && !check.WasEverSent();
}

std::unique_ptr<CLiabilityCheck> OpenCheck(TransPtrType id, const char* nullAssertion) {
    std::unique_ptr<CLiabilityCheck> check;
    if (FAILED(CLiabilityCheck::Create(id, &check))) return nullptr;
    return Util::Ops::Verify(check != nullptr, nullAssertion, kSource) ? std::move(check) : nullptr;
}

RowStatus StatusOf(const CLiabilityCheck& check) {
    if (IsToSend(SumTargetsOfPayItemType(&check.GetTransaction()), check)) return RowStatus::ToSend;
    return check.IsToBePrinted() ? RowStatus::ToPrint : RowStatus::Done;
}

LiabPaymentHistoryRow RowOf(TransPtrType id, const CLiabilityCheck& check) {
    const TargType* firstItem = check.GetTransaction().GetTarget(1);
    return {
        .transactionId = id,
        .method = check.IsEPayment() ? "E-Payment" : "Check",
        .periodEnd = check.GetAccrualEndDate(),
        .payee = check.GetPayee().GetName(),
        .account = check.GetAccount().GetName(),
        .checkDate = check.GetDate(),
        .status = GetStatusText(StatusOf(check)),
        .amount = check.GetAmount(),
        .payrollItem = firstItem ? firstItem->GetPayItem().GetName() : Util::TString(),
        .number = check.GetNumber(),
    };
}

std::vector<LiabPaymentHistoryRow> ReadRecentLiabilityChecks() {
    std::vector<LiabPaymentHistoryRow> rows;
    for (const CheckRef& ref : ReadRecentChecks(kLiabilityChecks)) {
        const std::unique_ptr<CLiabilityCheck> check = OpenCheck(ref.transactionId, "pLiabilityCheck");
        if (check && UserMaySee(check->GetPayee())) rows.push_back(RowOf(ref.transactionId, *check));
    }
    return rows;
}

CAccnt AccountNamed(const Util::TString& name) {
    for (const CAccnt& account : EdListViewIter<CAccnt>(EdListView::All, HideType::IncludeHidden))
        if (account.IsValid() && Util::EqualIgnoringCase(account.GetName(), name)) return account;
    return {};
}

}  // namespace

BalType SumTargetsOfPayItemType(const TransTag* transaction) {
    BalType sum;
    if (!transaction) return sum;
    for (const TargType& target : transaction->Targets())
        if (target.GetPayItem().GetPayItemType() == PayItemType::DirectDeposit)
            BalAddPtr(&sum, target.GetAmount());
    return sum;
}

PayLiabHistoryAllPaymentsListCtrl::PayLiabHistoryAllPaymentsListCtrl()
    : RowList({kListObject, kColumnsResource, kSource}) {}

const PayLiabHistoryAllPaymentsListCtrl::Columns& PayLiabHistoryAllPaymentsListCtrl::GetColumns() const {
    using Row = LiabPaymentHistoryRow;
    static const Columns kColumns = {
        DateColumn(&Row::checkDate),
        TextColumn(&Row::method),
        TextColumn(&Row::status,
                   [](const Row& /*row*/, const Cell& cell) {
                       if (IsToPrintStatusText(cell.text) || IsUnsentStatusText(cell.text))
                           DrawPaymentStatusIcon(cell.device, cell.rect, cell.text);
                       else
                           SetPlainStyle(cell.device);
                   }),
        TextColumn(&Row::number),
        DateColumn(&Row::periodEnd),
        TextColumn(&Row::payee),
        TextColumn(&Row::payrollItem),
        TextColumn(&Row::account),
        MoneyColumn(&Row::amount, kMoneyWithoutSign, LargestFirst(&Row::amount)),
    };
    return kColumns;
}

void PayLiabHistoryAllPaymentsListCtrl::PopulateRecentLiabilityChecksVector() {
    Repopulate(ReadRecentLiabilityChecks);
}

void PayLiabHistoryAllPaymentsListCtrl::GetPayrollSentState() {
    m_status = PayrollCenter::Status::NothingPressing;
    for (const CheckRef& ref : ReadRecentChecks(kLiabilityChecks)) {
        if (ref.targetId == 0) continue;
        const TargType source(ref.targetId, ref.view);
        const bool toSend = HasAmount(source.GetAmount()) && source.GetOnlineState() == OnlineState::Online &&
                            !source.GetPayrollEverSent();
        if (source.GetToBePrinted() || toSend) {
            m_status = PayrollCenter::Status::Due;
            return;
        }
    }
}

FormParam PayLiabHistoryAllPaymentsListCtrl::FormMsgHandler(FormEvent event, FormParam first,
                                                            FormParam second) {
    switch (event) {
        case FormEvent::DoubleClick:
            if (const LiabPaymentHistoryRow* row = RowAt(static_cast<std::int32_t>(first)))
                EditTrans(row->transactionId, TVIEW_LIABCHECK);
            TakeFocus();
            return 0;
        case FormEvent::Focus: TakeFocus(); return 0;
        default: return PayrollCenterList::FormMsgHandler(event, first, second);
    }
}

FormParam PayLiabHistoryAllPaymentsListCtrl::OnCellClick(std::int32_t row, std::int32_t column) {
    if (column != kStatus) return 0;
    const LiabPaymentHistoryRow& payment = m_rows[row];
    if (IsToPrintStatusText(payment.status)) {
        CArguments arguments;
        if (const CAccnt account = AccountNamed(payment.account); account.IsValid())
            arguments.PutEdListElem("Account", account);
        ExecuteCommandInCurrentContext(CCommandAndArgs("velw:check_print_from_menu", arguments));
    } else if (IsUnsentStatusText(payment.status)) {
        if (PSTestServiceStatus(PSService::DirectDeposit, PSStatus::Active)) {
            CArguments arguments;
            arguments.PutBool("closewindows", false);
            ExecuteCommand(CCommandAndArgs("velw:send_payroll_data", arguments));
        } else {
            DoDDXSell("DDPREVIEWPAYCHECK");
        }
    }
    return 0;
}

void PayLiabHistoryAllPaymentsListCtrl::SetMenuState(const SetMenuStateTag& state) {
    if (state.contextMenu) GlueEnableMenuItem(state.menu, kRemoveFromPrintQueue);
}

bool PayLiabHistoryAllPaymentsListCtrl::DoMenuCommand(MenuCommandId command, std::int32_t row) {
    if (command != kRemoveFromPrintQueue || !RowAt(row)) return false;
    const MessageContextContainer messages(kSource);
    return messages.VELMSG_MessageO(GetVelPInstance(), kConfirmTitle,
                                    Util::LoadText(GetVelPInstance(), kRemoveQuestion)) ==
               MessageContextContainer::kConfirmed &&
           RemoveLiabCheckFromPrintQueue(row);
}

MenuInfo* PayLiabHistoryAllPaymentsListCtrl::ShowContextMenu(std::int32_t row) {
    const LiabPaymentHistoryRow* payment = RowAt(row);
    if (!payment || !IsToPrintStatusText(payment->status) ||
        !FeaturePermissionAvailable(ProgramFeature::LiabilityChecks, UserAction::Print, OnRefusal::KeepQuiet))
        return nullptr;
    return new MenuInfo(kContextMenu, GetVelWinInstance());
}

bool PayLiabHistoryAllPaymentsListCtrl::RemoveLiabCheckFromPrintQueue(std::int32_t row) {
    const std::unique_ptr<CLiabilityCheck> check = OpenCheck(m_rows.at(row).transactionId, "hLiabTrans");
    if (!check || !check->IsToBePrinted() || FAILED(check->BeginEdit())) return false;
    check->ClearToBePrinted();
    check->TakeCheckNumber();
    const bool saved = SUCCEEDED(check->Save());
    check->EndEdit();
    if (!saved) return false;
    // The save has told the pane, which may have loaded the rows afresh already.
    SetNeedsRepopulate();
    PopulateRecentLiabilityChecksVector();
    GetPayrollSentState();
    Notify();
    return true;
}
