#include "frame/UsageEvents.h"
#include "payrollcenter/pc_RecentChecks.h"

#include <tamsel/frame/ListCells.h>
#include <tamsel/payrollcenter/CDashPayHistory.h>
#include <tamsel/payrollcenter/PayHistoryListCtrl.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <velquin/base/Clock.h>
#include <velquin/base/Strings.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/CPaycheck.h>
#include <velquin/company/DQEWrapper.h>
#include <velquin/company/TargType.h>
#include <velquin/company/Users.h>
#include <velquin/forms/CArguments.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/Progress.h>
#include <velquin/forms/SubForm.h>
#include <velquin/payroll/ServiceFeatures.h>
#include <velquin/payroll/ServiceGuide.h>
#include <velquin/payroll/ServicePages.h>
#include <velquin/reports/ReportDef.h>
#include <velquin/reports/ReportProperties.h>
#include <velquin/reports/ReportWindows.h>
#include <velquin/reports/TCritEdit.h>

#include <algorithm>

namespace {

constexpr const char* kSource = "pc_PayHistoryListCtrl";
constexpr LayoutId kColumnsResource = 11424;
constexpr LayoutId kContextMenu = 510;
constexpr Util::TextId kLoadingCaption{2800, 46};
constexpr Util::TextId kRemovingCaption{2800, 166};
constexpr Util::TextId kConfirmTitle{10100, 233};
constexpr Util::TextId kRemoveQuestion{10100, 231};
constexpr Util::TextId kNoDirectDeposit{10100, 234};
constexpr Util::TextId kDirectDepositToSend{10100, 235};

/// What the host files a standard report under once it has been reworked into another.
constexpr std::int32_t kReworkedReportKind = 13;

/// A direct deposit must reach the service this many business days before its pay date.
constexpr int kSendLeadDays = 2;

bool IsEmptyOrZero(const BalType& amount) { return amount.IsEmpty() || amount.IsZero(); }

DateType32 SendDeadline(DateType32 payDate) {
    DateType32 day = payDate;
    for (int businessDays = 0; businessDays < kSendLeadDays;) {
        DecDate(&day);
        if (DateIsBusinessDay(day)) ++businessDays;
    }
    return day;
}

/// Today against the deadline of a payroll that is yet to be sent.
PayrollCenter::Status SendUrgency(DateType32 payDate) {
    const DateType32 deadline = SendDeadline(payDate);
    const DateType32 today = GetSystemDate();
    using enum PayrollCenter::Status;
    return today > deadline ? Overdue : today == deadline ? Due : NothingPressing;
}

bool IsSentByTheService(const BalType& ownAmount) {
    using Behaviors = EmployeeManagement::SubscriptionDrivenBehaviors;
    return Behaviors::DisplayToSendStatusforAssisted() ||
           (IsEmptyOrZero(ownAmount) && Behaviors::DisplayToSendStatusforDD());
}

/// As the DQE's list of numbers: "(1, 5, 8)".
Util::TString EarningsItems() {
    DQEWrapper query;
    query.SetTrans(DQE::Table::PayrollItems);
    query.SetSelect(DQE::PayrollItem::kId);
    query.SetStatement(
        DQE::PayrollItem::kType, DQE::SelectOp::In,
        Util::FormatString("(%d, %d, %d, %d)", static_cast<int>(PayItemType::Salary),
                           static_cast<int>(PayItemType::Hourly), static_cast<int>(PayItemType::Commission),
                           static_cast<int>(PayItemType::Bonus)));
    Util::TString ids;
    if (query.DoQuery().Failed()) return ids;
    for (const DQE::IDBResultSetRow& row : query.Rows())
        ids += Util::FormatString(ids.IsEmpty() ? "(%d" : ", %d", row.GetInt(0));
    return ids.IsEmpty() ? ids : ids + ")";
}

BalType SumOfLines(TransPtrType paycheck, DQE::SelectOp op, const DQE::Operand& items) {
    DQEWrapper query;
    query.SetTrans(DQE::Table::PaycheckLines);
    query.SetSelect(DQE::PaycheckLine::kAmount, DQE::Aggregation::Sum);
    query.SetStatement(DQE::PaycheckLine::kTransactionId, DQE::SelectOp::Equal, std::int64_t{paycheck});
    query.SetStatement(DQE::PaycheckLine::kPayrollItem, op, items);
    return query.DoQuery().Succeeded() && query.First() ? query.First()->GetAmount(0) : BalType();
}

/// What a paycheck paid by direct deposit.
BalType AddSpecialPayItemTotal(const TargType& source) {
    const CCPayItem directDeposit = CCPayItem::FindSpecialPayItem(SpecialPayItem::DirectDeposit);
    if (source.GetViewType() != TVIEW_PAYCHECK || !directDeposit.IsValid()) return {};
    return SumOfLines(source.GetTransRecNum(), DQE::SelectOp::Equal, std::int64_t{directDeposit.GetRecNum()});
}

void AddToRow(PayHistoryRow& row, const PayHistoryRow& paycheck) {
    ++row.paycheckCount;
    BalAddPtr(&row.itemTotal, paycheck.itemTotal);
    BalAddPtr(&row.paidTotal, paycheck.paidTotal);
    row.status = std::max(row.status, paycheck.status);
    if (!row.account.IsValid()) {
        row.status = paycheck.status;
        row.account = paycheck.account;
    }
    row.hasDirectDeposit |= paycheck.hasDirectDeposit;
    row.firstPayDate = std::min(row.firstPayDate, paycheck.firstPayDate);
    row.lastPayDate = std::max(row.lastPayDate, paycheck.lastPayDate);
}

PayHistoryRow RowOfPaycheck(const TargType& source, const Util::TString& earningsItems) {
    const bool toPrint = source.GetToBePrinted();
    PayHistoryRow row{
        .thruDate = source.GetThruDate(),
        .status = toPrint ? RowStatus::ToPrint : RowStatus::Done,
        .paidTotal = source.GetAmount(),
        .paycheckCount = 1,
        .itemTotal = SumOfLines(source.GetTransRecNum(), DQE::SelectOp::In, earningsItems),
        .account = source.GetAccount(),
        .toPrintIds = {},
        .toPrintCount = 0,
        .hasDirectDeposit = IsEmptyOrZero(source.GetAmount()),
        .firstPayDate = source.GetDate(),
        .lastPayDate = source.GetDate(),
    };
    if (row.hasDirectDeposit) row.paidTotal = AddSpecialPayItemTotal(source);
    if (IsSentByTheService(source.GetAmount()) && source.GetOnlineState() == OnlineState::Online &&
        (!source.GetPayrollEverSent() || SourceTargIsVoid(source)))
        row.status = RowStatus::ToSend;
    if (toPrint) {
        row.toPrintIds.push_back(source.GetTransRecNum());
        row.toPrintCount = 1;
    }
    return row;
}

std::vector<PayHistoryRow> ReadPayHistory() {
    const std::vector<CheckRef> paychecks = ReadRecentChecks(kPaychecks);
    const CWorking working(GetVelWinInstance(), static_cast<std::int32_t>(paychecks.size()), kLoadingCaption);
    const Util::TString earningsItems = EarningsItems();
    std::vector<PayHistoryRow> rows;
    for (const CheckRef& paycheck : paychecks) {
        if (paycheck.targetId == 0) continue;
        const TargType source(paycheck.targetId, paycheck.view);
        PayHistoryRow row = RowOfPaycheck(source, earningsItems);
        if (!rows.empty() && rows.back().thruDate == row.thruDate) {
            AddToRow(rows.back(), row);
            rows.back().toPrintIds.insert(rows.back().toPrintIds.end(), row.toPrintIds.begin(),
                                          row.toPrintIds.end());
            rows.back().toPrintCount += row.toPrintCount;
        } else {
            rows.push_back(std::move(row));
        }
        Percent();
    }
    return rows;
}

/// Clears the paycheck's mark. A paycheck that nobody is to print any more counts as removed.
bool TakeOffPrintQueue(TransPtrType id) {
    std::unique_ptr<CPaycheck> paycheck;
    if (FAILED(CPaycheck::Create(id, &paycheck))) return false;
    if (!Util::Ops::Verify(paycheck != nullptr, "hCheckTrans", kSource)) return false;
    if (!paycheck->IsToBePrinted()) return true;
    if (FAILED(paycheck->BeginEdit())) return false;
    paycheck->ClearToBePrinted();
    paycheck->TakeCheckNumber();
    const bool saved = SUCCEEDED(paycheck->Save());
    paycheck->EndEdit();
    return saved;
}

}  // namespace

PayHistoryListCtrl::PayHistoryListCtrl() : RowList({kListObject, kColumnsResource, kSource}) {}

FormParam PayHistoryListCtrl::UpdateMenuItems(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                              FormObjId id, FormParam first, FormParam second) {
    auto* pane =
        dynamic_cast<CDashPayHistory*>(static_cast<DashboardClientPane*>(SubFormGetRefConFromFormMgr(form)));
    return pane ? pane->GetPayHistoryList().HandleFormMessage({form, event, object, id, first, second}) : 0;
}

const PayHistoryListCtrl::Columns& PayHistoryListCtrl::GetColumns() const {
    static const Columns kColumns = {
        DateColumn(&PayHistoryRow::thruDate),
        {.text = [](const PayHistoryRow& row) { return GetStatusText(row.status); },
         .order = SmallestFirst(&PayHistoryRow::status),
         .style =
             [](const PayHistoryRow& row, const Cell& cell) {
                 if (row.status == RowStatus::ToPrint)
                     return DrawPaymentStatusIcon(cell.device, cell.rect, cell.text);
                 if (row.status != RowStatus::ToSend) return SetPlainStyle(cell.device);
                 const PayrollCenter::Status urgency = SendUrgency(row.firstPayDate);
                 if (urgency == PayrollCenter::Status::Overdue)
                     DrawStatusIconInRect(cell.device, cell.rect, StatusIcon::Overdue);
                 if (urgency == PayrollCenter::Status::Due)
                     DrawStatusIconInRect(cell.device, cell.rect, StatusIcon::Attention);
             }},
        {.text = [](const PayHistoryRow& row) { return Util::FormatString("%d", row.paycheckCount); },
         .order = SmallestFirst(&PayHistoryRow::paycheckCount)},
        MoneyColumn(&PayHistoryRow::itemTotal, 0, LargestFirst(&PayHistoryRow::itemTotal)),
        MoneyColumn(&PayHistoryRow::paidTotal, kMoneyWithoutSign),
    };
    return kColumns;
}

void PayHistoryListCtrl::PopulatePayHistory() { Repopulate(ReadPayHistory); }

void PayHistoryListCtrl::GetDirectDepositStatus() {
    using enum PayrollCenter::Status;
    m_status = NothingPressing;
    DQEWrapper query;
    query.SetTrans(DQE::Table::PaycheckLines);
    query.SetTrans(DQE::Table::Paychecks);
    query.SetStatement(DQE::PaycheckLine::kTargetId, DQE::SelectOp::Equal, DQE::Paycheck::kTargetId);
    query.SetStatement(DQE::PaycheckLine::kDate, DQE::SelectOp::AtLeast, HistoryStart());
    query.SetSorting(DQE::PaycheckLine::kTransactionId, DQE::SortDir::Descending);
    for (const DQE::FieldId field :
         {DQE::PaycheckLine::kTransactionId, DQE::PaycheckLine::kTargetId, DQE::PaycheckLine::kDate,
          DQE::PaycheckLine::kAmount, DQE::PaycheckLine::kForeignAmount, DQE::PaycheckLine::kMemo,
          DQE::PaycheckLine::kClearedState, DQE::Paycheck::kEverSent, DQE::Paycheck::kOnlineState,
          DQE::Paycheck::kToBePrinted})
        query.SetSelect(field);
    if (query.DoQuery().Failed()) return;
    const Util::TString voidMemo = VoidMemoPrefix();
    for (const DQE::IDBResultSetRow& line : query.Rows()) {
        if (line.GetTransPtrType(0) == 0 || line.GetTransPtrType(1) == 0) continue;
        const bool isVoid = line.GetSmallInt(6) == static_cast<std::int16_t>(ClearedState::Cleared) &&
                            IsEmptyOrZero(line.GetAmount(4)) &&
                            line.GetString(5).View().starts_with(voidMemo.View());
        const bool toSend = IsSentByTheService(line.GetAmount(3)) &&
                            line.GetInt(8) == static_cast<std::int32_t>(OnlineState::Online) &&
                            (!line.GetBool(7) || isVoid);
        if (toSend) {
            const PayrollCenter::Status urgency = SendUrgency(line.GetDateType(2));
            if (urgency != NothingPressing) m_status = urgency;
            if (urgency == Overdue) return;
        } else if (line.GetBool(9)) {
            m_status = Due;
        }
    }
}

FormParam PayHistoryListCtrl::FormMsgHandler(FormEvent event, FormParam first, FormParam second) {
    if (event != FormEvent::Focus) return PayrollCenterList::FormMsgHandler(event, first, second);
    TakeFocus();
    return 0;
}

FormParam PayHistoryListCtrl::OnCellClick(std::int32_t row, std::int32_t column) {
    const PayHistoryRow& payroll = m_rows[row];
    if (column == kPaid) ShowPaycheckDetailReport(payroll);
    if (column != kStatus) return 0;
    if (payroll.status == RowStatus::ToPrint) {
        CArguments arguments;
        if (payroll.account.IsValid()) arguments.PutEdListElem("Account", payroll.account);
        ExecuteCommandInCurrentContext(CCommandAndArgs("velw:print_paychecks", arguments));
    } else if (payroll.status == RowStatus::ToSend) {
        if (PSTestServiceStatus(PSService::DirectDeposit, PSStatus::Active)) {
            CArguments arguments;
            arguments.PutBool("closewindows", true);
            ExecuteCommand(CCommandAndArgs("velw:send_payroll_data", arguments));
        } else {
            DoDDXSell("DDPREVIEWPAYCHECK");
        }
    }
    return 0;
}

void PayHistoryListCtrl::SetMenuState(const SetMenuStateTag& state) {
    if (state.contextMenu) GlueEnableMenuItem(state.menu, kRemoveFromPrintQueue);
    if (state.menuId != kDirectDepositMenu ||
        !PSTestServiceStatus(PSService::DirectDeposit, PSStatus::Active))
        return;
    GlueEnableMenuItem(state.menu, kLastSevenPayrolls);
    GlueEnableMenuItem(state.menu, kSelectedPayroll, GetSelRow() >= 0);
}

bool PayHistoryListCtrl::DoMenuCommand(MenuCommandId command, std::int32_t row) {
    const PayHistoryRow* payroll = RowAt(row);
    if (command == kLastSevenPayrolls) {
        SendUsageEvent("Event=LastSevenPayrollRun_clicked");
        ExecuteCommand(CCommandAndArgs("velw:pay_svc_dashboard_dd4v_view_payroll"));
    } else if (command == kSelectedPayroll && payroll) {
        if (payroll->hasDirectDeposit && payroll->status == RowStatus::ToSend) {
            SendUsageEvent("Event=ViewSelectedPayroll_DDToSend");
            VelInfoMsgO(kSource, Util::LoadText(GetVelPInstance(), kDirectDepositToSend));
        } else if (payroll->hasDirectDeposit) {
            SendUsageEvent("Event=ViewSelectedPayroll_DDStatusViewed");
            DoViewDdStatus(payroll->thruDate);
        } else {
            SendUsageEvent("Event=ViewSelectedPayroll_NoDDPaycheck");
            VelInfoMsgO(kSource, Util::LoadText(GetVelPInstance(), kNoDirectDeposit));
        }
    } else if (command == kRemoveFromPrintQueue && payroll) {
        const Util::TString question =
            FillParameters(Util::LoadText(GetVelPInstance(), kRemoveQuestion),
                           {Util::FormatString("%d", payroll->toPrintCount),
                            payroll->toPrintCount == 1 ? "paycheck" : "paychecks"});
        return MessageContextContainer(kSource).VELMSG_MessageO(GetVelPInstance(), kConfirmTitle, question) ==
                   MessageContextContainer::kConfirmed &&
               RemovePaychecksFromPrintQueue(row);
    }
    return false;
}

MenuInfo* PayHistoryListCtrl::ShowContextMenu(std::int32_t row) {
    const PayHistoryRow* payroll = RowAt(row);
    if (!payroll || payroll->status != RowStatus::ToPrint ||
        !FeaturePermissionAvailable(ProgramFeature::Paychecks, UserAction::Print, OnRefusal::KeepQuiet))
        return nullptr;
    return new MenuInfo(kContextMenu, GetVelWinInstance());
}

bool PayHistoryListCtrl::RemovePaychecksFromPrintQueue(std::int32_t row) {
    // Each save tells the pane, which may load the rows afresh meanwhile.
    const std::vector<TransPtrType> ids = m_rows.at(row).toPrintIds;
    bool allRemoved = true;
    {
        const CWorking working(GetVelWinInstance(), static_cast<std::int32_t>(ids.size()), kRemovingCaption);
        for (const TransPtrType id : ids) {
            if (id == 0) continue;
            allRemoved &= TakeOffPrintQueue(id);
            Percent();
        }
    }
    SetNeedsRepopulate();
    PopulatePayHistory();
    GetDirectDepositStatus();
    NotifySubTab();
    return allRemoved;
}

void PayHistoryListCtrl::ShowPaycheckDetailReport(const PayHistoryRow& row) const {
    // The paychecks are found by the day that they were paid on, which is after their period's end.
    const ReportDates dates{DateKind::Custom, row.firstPayDate, row.lastPayDate};
    ReportDefTag* definition = GetReportDefFromWindow(CreateStdReport(ReportType::TransactionDetail, &dates));
    if (!definition) return;
    using enum ColumnId;
    for (const ColumnId hidden :
         {Type, Memo, Cleared, WorkersCompCode, EffectiveDate, Balance, Debit, Credit})
        ShowReportColumn(definition, hidden, false);
    std::size_t position = 0;
    for (const ColumnId shown : {Label, Date, Name, Number, PeriodBegin, PeriodEnd, Account, Amount})
        SetReportColumnPosition(definition, shown, ++position);
    definition->criteria.SetView(TViewBitset{TVIEW_PAYCHECK});
    definition->reportKind = kReworkedReportKind;
    definition->criteria.searchesPaychecks = true;
    if (const auto properties = CReportProperties::Create(definition)) {
        properties->SetShowsCompanyName(false);
        properties->SetShowsDatePrepared(false);
        properties->SetShowsReportNumber(false);
        properties->SetTitle("Paycheck Detail");
    }
    RefreshReportToolbar(definition);
}
