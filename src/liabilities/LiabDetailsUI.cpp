/*
 * Shows the lines behind one upcoming payment, grouped by pay item with a heading and a total for
 * each, and opens the transaction of a chosen line. The constructor runs the window after a
 * permission check, and the window procedure routes its events to the object. OnInit has the list
 * control build its rows from the payment's owed and applied lines. Headings and totals are rows
 * like the others, so the code that opens a transaction first asks whether the row holds data.
 */
#include <tamsel/liabilities/LiabDetailsUI.h>

#include <velquin/base/Resources.h>
#include <velquin/company/MasterType.h>
#include <velquin/company/TargType.h>
#include <velquin/company/Users.h>
#include <velquin/forms/FormMgr.h>
#include <velquin/forms/FormWin.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/TransactionForm.h>

#include <algorithm>

namespace {

constexpr const char* kSource = "schedliabdetails";
constexpr LayoutId kLayout = 8350;
constexpr LayoutId kColumnsResource = 8351;
constexpr FormObjId kAmountTitle = 102;
constexpr FormObjId kPeriodTitle = 103;
constexpr FormObjId kPayeeTitle = 104;
constexpr std::int16_t kViewTypeNames = 4300;

using Row = LiabDetailRow;

// Headings and totals carry only a pay item, so they are handled before the view type is used. The
// leading blanks set the lines in under their heading.
Util::TString TypeText(const Row& row) {
    if (row.isHeading) return row.payItem.GetName();
    if (row.isTotal) return "Total " + row.payItem.GetName();
    const Util::TString type =
        Util::LoadText(GetVelWinInstance(), {kViewTypeNames, static_cast<std::int16_t>(row.viewType)});
    return "   " + type + (row.isPartial ? " (partial payment)" : "");
}

// Keeps date, number and name blank in headings and totals, where those members hold only
// defaults.
Util::TString DataOnly(const Row& row, const Util::TString& text) {
    return row.IsData() ? text : Util::TString();
}

// Paychecks and beginning balance checks leave the effective date column blank.
bool ShowsEffectiveDate(TViewType view) { return view != TVIEW_PAYCHECK && view != TVIEW_BEGINBALCHECK; }

Row TotalOf(const CCPayItem& item, const BalType& sum) {
    return {.isTotal = true, .payItem = item, .amount = sum};
}

}  // namespace

LiabDetailsListCtrl::LiabDetailsListCtrl()
    : RowList({LiabDetailsUI::kList, kColumnsResource, kSource, "default case", "pDrawInfo != NULL"}) {}

const LiabDetailsListCtrl::Columns& LiabDetailsListCtrl::GetColumns() const {
    // Static, so the table is built once, on the first call. The functions take all they show from
    // the row passed in.
    static const Columns kColumns = {
        {TypeText},
        {[](const Row& row) { return DataOnly(row, DateToString(row.date, YearFormat::Preferred)); }},
        {[](const Row& row) {
            return row.IsData() && ShowsEffectiveDate(row.viewType)
                       ? DateToString(row.payrollEffectiveDate, YearFormat::Preferred)
                       : Util::TString();
        }},
        {[](const Row& row) { return DataOnly(row, row.number); }},
        {[](const Row& row) {
            return DataOnly(row, row.name.IsValid() ? row.name.GetQualifiedName() : Util::TString());
        }},
        {[](const Row& row) { return row.isHeading ? Util::TString() : Money2Str(row.amount); }},
    };
    return kColumns;
}

// Collects owed and paid lines into one list, sorts it by pay item, and then copies it with a
// heading and a total around each group.
void LiabDetailsListCtrl::BuildLiabDetailRows(FormMgrTag* form, UpcomingPayment* payment) {
    Initialize(form);
    m_payment = payment;
    std::vector<Row> rows;
    for (const TargInfo& owed : payment->GetTargetsForReport()) {
        // The payment keeps only the line's number and view type, so the rest is read from the
        // line itself.
        const TargType line(owed.target, owed.view);
        rows.push_back({.lineRecNum = owed.target,
                        .viewType = owed.view,
                        .transactionRecNum = line.GetTransRecNum(),
                        .payItem = line.GetPayItem(),
                        .name = line.GetTransactionName(),
                        .payrollEffectiveDate = line.GetPayrollEffectiveDate(),
                        .date = line.GetDate(),
                        .amount = BalNegate(line.GetAmount()),
                        .number = GetDocFromMaster(line.GetTransRecNum(), owed.view)});
    }
    for (const LiabilitiesPaid* paid : payment->GetAppliedLiabPaidVector()) {
        // Owed lines were turned positive above and payments are shown negative, so a group's
        // total is what remains: 100 owed and 60 applied give 40.
        const BalType applied = BalNegate(paid->AppliedTo(payment));
        // A record may be spread over several payments. One of -100 with 60 applied here shows
        // -60, which differs from its full amount and marks it as partial.
        rows.push_back({.isPartial = applied != paid->amount,
                        .lineRecNum = paid->targetRecNum,
                        .viewType = paid->viewType,
                        .transactionRecNum = paid->transactionRecNum,
                        .payItem = CCPayItem(paid->payItemRecNum),
                        .name = paid->name,
                        .payrollEffectiveDate = paid->payrollEffectiveDate,
                        .date = paid->transactionDate,
                        .amount = applied,
                        .number = GetDocFromMaster(paid->transactionRecNum, paid->viewType)});
    }
    // The grouping below relies on lines of the same pay item standing next to each other. Within
    // an item they go by effective date.
    std::ranges::sort(rows, [](const Row& left, const Row& right) {
        return std::pair(left.payItem.GetRecNum(), left.payrollEffectiveDate) <
               std::pair(right.payItem.GetRecNum(), right.payrollEffectiveDate);
    });

    std::vector<Row> grouped;
    BalType sum;
    for (const Row& row : rows) {
        // The last row added always belongs to the current group, because a total is followed at
        // once by the next heading.
        if (grouped.empty() || row.payItem != grouped.back().payItem) {
            // The total closes the group before and must be added before the sum is cleared.
            if (!grouped.empty()) grouped.push_back(TotalOf(grouped.back().payItem, sum));
            sum = BalType();
            grouped.push_back({.isHeading = true, .payItem = row.payItem});
        }
        BalAddPtr(&sum, row.amount);
        grouped.push_back(row);
    }
    // The last group has no following heading to close it. Without any lines the list stays empty,
    // with no total.
    if (!grouped.empty()) grouped.push_back(TotalOf(grouped.back().payItem, sum));
    SetRows(std::move(grouped));
}

// The payment is not owned and has to outlive the window. Without permission to pay liabilities
// the user is told and no window opens.
LiabDetailsUI::LiabDetailsUI(UpcomingPayment* payment) : m_payment(payment) {
    if (!FeaturePermissionAvailable(ProgramFeature::PayLiabilities, UserAction::Create, OnRefusal::TellUser))
        return;
    FormWinCreate(GetVelPInstance(), kLayout, LiabDetailsFormProc,
                  {.refCon = this, .layout = {.bindings = {{kList, &m_selectedRow}}}});
}

FormParam LiabDetailsUI::LiabDetailsFormProc(FormWinTag* window, FormEvent event, FormObjTag* /*object*/,
                                             FormObjId id, FormParam first, FormParam second) {
    auto* const details = static_cast<LiabDetailsUI*>(FormWinGetRefCon(window));
    if (!details) return 0;
    switch (event) {
        case FormEvent::Init: return details->OnInit(window) ? 0 : 1;
        case FormEvent::ObjClick: {
            std::int16_t extra = 0;
            return PackClickResult(details->OnObjClick(id, first, second, &extra), extra);
        }
        case FormEvent::ValueChanged: details->OnListSelectionChanged(id); return 0;
        case FormEvent::DoubleClick: return details->OnDoubleClick(id);
        // Events not handled above go to the list control, but only when they concern the list.
        default: return id == kList ? details->m_list.FormMsgHandler(event, first, second) : 0;
    }
}

bool LiabDetailsUI::OnInit(FormWinTag* window) {
    m_window = window;
    FormMgrTag* const form = FormWinGetFormMgr(window);
    m_list.BuildLiabDetailRows(form, m_payment);
    // No line is chosen yet, so Open stays off until a selection turns it on.
    FormWinDisableObj(window, kOpenButton);

    const Util::TString begin = DateToString(m_payment->GetShownBeginAccrualDate(), YearFormat::Preferred);
    const Util::TString end = DateToString(m_payment->GetShownEndAccrualDate(), YearFormat::Preferred);
    FormMgrSetObjTitle(form, kPeriodTitle, "Liabilities for: " + begin + " - " + end);
    const CName& payee = m_payment->GetPayableTo();
    FormMgrSetObjTitle(
        form, kPayeeTitle,
        Util::TString("Payable To: ") + (payee.IsValid() ? payee.GetName() : "No payee selected"));
    // The net amount is what matching left to pay, not the full amount owed.
    FormMgrSetObjTitle(form, kAmountTitle, Money2Str(m_payment->GetNetAmountDue()));
    return true;
}

void LiabDetailsUI::OnListSelectionChanged(FormObjId id) {
    if (id != kList) return;
    const LiabDetailRow* row = m_list.SelectedRow();
    // Open is offered for data rows alone, as headings and totals have no transaction behind them.
    FormWinEnableObj(m_window, kOpenButton, row && row->IsData());
}

// Answers with the Open button's id, so a double click on the list stands for that button. The row
// need not be tested here, since OnObjClick does so.
FormObjId LiabDetailsUI::OnDoubleClick(FormObjId id) { return id == kList ? kOpenButton : 0; }

FormClickReturnType LiabDetailsUI::OnObjClick(FormObjId id, FormParam /*first*/, FormParam /*second*/,
                                              std::int16_t* /*extra*/) {
    const LiabDetailRow* row = m_list.SelectedRow();
    if (id != kOpenButton || !row || !row->IsData()) return FormClickReturnType::Default;
    // Another user may have deleted the transaction since the list was built, so it is looked up
    // just before opening. The window closes in either case.
    if (MasterExists(row->transactionRecNum, row->viewType))
        EditTrans(row->transactionRecNum, row->viewType);
    else
        VelWarnMsgO(kSource, "The transaction has been deleted by another user.");
    return FormClickReturnType::CloseWindow;
}
