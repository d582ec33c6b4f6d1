/*
 * Checks how the host's calls reach pane code through plain function pointers and static
 * forwarding functions. The panes are built directly in the tests; where a list is involved, a
 * WatchedPane supplies the window handle that is passed along with the event. The list tests send
 * an event with an object id and read the number that comes back, which is 0 for a button's id or
 * a null handle.
 */
#include "support/PayrollTest.h"
#include "support/WatchedPane.h"

#include <tamsel/payrollcenter/CDashPayForms.h>
#include <tamsel/payrollcenter/CDashPayFormsHistory.h>
#include <tamsel/payrollcenter/CDashPayHistory.h>
#include <tamsel/payrollcenter/CDashPayLiabHistory.h>

#include <standin/company/Transactions.h>

// The procedures by which the host reaches the pages of the tabbed panes, and the lists of the panes.

namespace {

using PaneProcedures = PayrollTest;

TEST_F(PaneProcedures, EachPageOfATabbedPaneHasAProcedureOfItsOwn) {
    CDashPayFormsHistory forms;
    CDashPayLiabHistory payments;
    const struct {
        TabbedPane* pane;
        FormObjId tab;
        SubFormProcPtr procedure;
    } pages[] = {
        {&forms, CDashPayFormsHistory::kEFilingTab, CDashPayFormsHistory::EFilingSubFormProc},
        {&forms, CDashPayFormsHistory::kSavedFilingsTab, CDashPayFormsHistory::SavedFilingSubFormProc},
        {&payments, CDashPayLiabHistory::kAllPaymentsTab, CDashPayLiabHistory::AllPaymentsSubFormProc},
        {&payments, CDashPayLiabHistory::kEPaymentsTab, CDashPayLiabHistory::EPaymentsSubFormProc},
    };
    for (const auto& page : pages) {
        // Null before the call, so that a procedure left over from the previous row cannot pass
        // for this row's answer.
        SubFormProcPtr given = nullptr;
        EXPECT_TRUE(page.pane->OnGetSubFormProc(nullptr, page.tab, &given));
        EXPECT_EQ(given, page.procedure) << page.tab;
    }
    // Id 1 gets the shared PageProc and still a true result, so true alone does not tell that a
    // tab has its own procedure.
    SubFormProcPtr other = nullptr;
    EXPECT_TRUE(forms.OnGetSubFormProc(nullptr, 1, &other));
    EXPECT_EQ(other, TabbedPane::PageProc);
}

TEST_F(PaneProcedures, TheTaxFormsListTakesTheEventsOfItsOwnObject) {
    CDashPayForms pane;
    const WatchedPane watched(pane);
    const auto forward = [&](FormObjId id) {
        return PayFormsListCtrl::ForwardFormsListMessage(watched.Handle(), FormEvent::GetItemCount, nullptr,
                                                         id, 0, 0);
    };

    EXPECT_EQ(forward(PayFormsListCtrl::kListObject), 4);
    EXPECT_EQ(forward(CDashPayForms::kFileButton), 0);
    EXPECT_EQ(PayFormsListCtrl::ForwardFormsListMessage(nullptr, FormEvent::GetItemCount, nullptr,
                                                        PayFormsListCtrl::kListObject, 0, 0),
              0);
}

TEST_F(PaneProcedures, ThePayrollHistoryListTakesItsObjectsEventsAndItsMenus) {
    standin::Paycheck paycheck =
        MakePaycheck("2024-06-07"_date, {{salary, "1000"_usd}, {withholding, "-100"_usd}});
    // A payroll with something to print has a context menu; PayrollHistoryPane finds an empty one
    // once its payroll is done.
    paycheck.state.toBePrinted = true;
    standin::Record(paycheck);
    CDashPayHistory pane;
    const WatchedPane watched(pane);
    pane.Show();
    const auto send = [&](FormEvent event, FormObjId id, FormParam first = 0) {
        return PayHistoryListCtrl::UpdateMenuItems(watched.Handle(), event, nullptr, id, first, 0);
    };

    EXPECT_EQ(send(FormEvent::GetItemCount, PayHistoryListCtrl::kListObject), 1);
    EXPECT_EQ(send(FormEvent::GetItemCount, CDashPayHistory::kDirectDepositStatusButton), 0);
    pane.GetPayHistoryList().SelectRow(0);
    // The menu travels as a number in the result, and the unique_ptr takes ownership of it. The
    // event goes out with id 0, not with the list's id.
    const std::unique_ptr<MenuInfo> menu(FromFormParam<MenuInfo>(send(FormEvent::ContextMenu, 0)));
    EXPECT_NE(menu, nullptr);
}

}  // namespace
