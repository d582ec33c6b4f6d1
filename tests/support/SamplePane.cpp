/*
 * Builds a bill list and two panes from the layouts in kLayouts. The first BillList to be built
 * registers these, and both panes hold their lists as members, so the layouts are there before a
 * pane asks for one. Populate loads three fixed bills; clicks and menu commands then work on the
 * list's own rows.
 */
#include "support/SamplePane.h"

#include <tamsel/frame/ListCells.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <standin/forms/LayoutResources.h>

namespace {

constexpr LayoutId kTabsLayout = 2;
constexpr LayoutId kPageLayout = 3;
constexpr LayoutId kContextMenu = 5;

constexpr FormObjId kTabSet = 30;
constexpr FormObjId kOpenTab = 31;
constexpr FormObjId kPaidTab = 32;
constexpr FormObjId kRemovedTab = 33;

// The ids must agree with the constants above and in the classes: form 1 is BillPane::kLayout,
// list 4 is BillList::kColumnsResource. Object 10 is in both form 1 and form 3 because a BillList
// looks for that one id wherever it stands.
constexpr const char* kLayouts = R"(
[payroll.form.1]
title = "Bills"
objects = [
    { id = 10, kind = "list" },
    { id = 11, label = "Paid", text = "nobody" },
    { id = 12, kind = "button", text = "Pay" },
    { id = 20, kind = "menu", text = "More", items = [{ id = 21, text = "Forget this bill" }] },
]

[payroll.form.2]
title = "History"
objects = [{ id = 30, kind = "tabs", tabs = [
    { id = 33, text = "Removed" }, { id = 31, text = "Open" }, { id = 32, text = "Paid" },
] }]

[payroll.form.3]
objects = [{ id = 10, kind = "list" }]

[payroll.list.4]
columns = [
    { width = 20 },
    { title = "Date" },
    { title = "Status", link = true },
    { title = "Payee" },
    { title = "Amount", right = true },
]

[payroll.menu.5]
items = [{ id = 22, text = "Do not print" }]
)";

}  // namespace

BillList::BillList() : RowList({kObject, kColumnsResource, "BillList"}) {
    // A static is initialised once, so further lists do not add the layouts again.
    [[maybe_unused]] static const bool kAdded = (standin::AddLayouts(kLayouts), true);
}

const BillList::Columns& BillList::GetColumns() const {
    // One entry for each ColumnIndex, in its order, which is also that of the columns in
    // payroll.list.4.
    static const Columns kColumns = {
        {.style = [](const Bill& bill,
                     const Cell& cell) { DrawCheckInRect(cell.device, cell.rect, bill.ticked); }},
        DateColumn(&Bill::date),
        TextColumn(&Bill::status,
                   [](const Bill& /*bill*/, const Cell& cell) {
                       // The layout marks this column as a link, so the other statuses are set to
                       // plain before they are drawn.
                       if (!IsToPrintStatusText(cell.text)) SetPlainStyle(cell.device);
                       DrawPaymentStatusIcon(cell.device, cell.rect, cell.text);
                   }),
        TextColumn(&Bill::payee),
        MoneyColumn(&Bill::amount, 0, LargestFirst(&Bill::amount)),
    };
    return kColumns;
}

void BillList::Populate() {
    Repopulate([this] {
        ++loads;
        // These are out of order in date, status, payee and amount. By bytes "baker" would come
        // after "Cook", and as text 90 would be more than 1200, so a sort that compares wrongly
        // shows.
        return std::vector<Bill>{{false, CreateDate(2, 1, 2024), "Overdue", "baker", BalCreate(90)},
                                 {false, CreateDate(9, 12, 2023), "To Print", "Cook", BalCreate(1200)},
                                 {false, CreateDate(1, 3, 2024), "Done", "Abel", BalCreate(300)}};
    });
}

FormParam BillList::OnCellClick(std::int32_t row, std::int32_t column) {
    // The row is an index without a check, so it must be one of m_rows.
    if (column == kTick) m_rows[row].ticked = !m_rows[row].ticked;
    Invalidate();
    return 0;
}

void BillList::SetMenuState(const SetMenuStateTag& state) {
    // Each menu has one item of its own to set: 22 in the context menu, 21 in the pane's menu.
    GlueEnableMenuItem(state.menu, state.contextMenu ? kUnqueueItem : kForgetItem, SelectedRow() != nullptr);
}

bool BillList::DoMenuCommand(MenuCommandId command, std::int32_t row) {
    if (command == kUnqueueItem) m_rows[row].status = GetStatusText(RowStatus::Done);
    if (command == kForgetItem) m_rows.erase(m_rows.begin() + row);
    // Needed after either command, as both change m_rows directly.
    ShowRows();
    return true;
}

MenuInfo* BillList::ShowContextMenu(std::int32_t row) {
    return IsToPrintStatusText(GetCellText(row, kStatus)) ? new MenuInfo(kContextMenu, GetVelPInstance())
                                                          : nullptr;
}

FormParam BillPane::OnGetOffsets(const FormMessage& /*message*/) {
    const FormParam result = LayOut(BillPane::kLayout);
    // Comes after LayOut, because the list's object is part of that layout.
    list.Initialize(m_hFormMgr);
    return result;
}

FormClickReturnType BillPane::OnObjClick(FormObjId /*id*/, FormParam /*first*/, FormParam /*second*/,
                                         std::int16_t* /*extra*/) {
    FormMgrSetObjTitle(m_hFormMgr, kPaid, list.GetCellText(list.GetSelRow(), BillList::kPayee));
    return FormClickReturnType::Default;
}

FormParam TabbedBillPane::OnGetOffsets(const FormMessage& /*message*/) {
    const FormParam result = LayOutTabs(kTabsLayout);
    // The tab must have been laid out before it can go. It stands first in the layout, so "Open"
    // leads once it is removed.
    RemoveTab(kTabSet, kRemovedTab);
    return result;
}

std::vector<TabbedPane::Page> TabbedBillPane::GetPages() {
    // Both pages can share a layout since each has its own list. The pointers are to members, so
    // they hold as long as the pane does.
    return {{kOpenTab, kPageLayout, &open}, {kPaidTab, kPageLayout, &paid}};
}

void TabbedBillPane::OnRefreshPage(FormObjId tabId) {
    BillList& list = tabId == kOpenTab ? open : paid;
    // The mark has to precede Populate, which is to load the bills again.
    list.SetNeedsRepopulate();
    list.Populate();
}
