/*
 * Opens all the kinds of pane together and closes them in three different orders, while
 * notifications keep arriving. After each opening and each closing the whole set of notifications
 * goes out, so a pane that stayed registered after its end would be called when it no longer
 * exists.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/SampleCompanyTest.h"

#include <standin/base/ClockControl.h>
#include <standin/company/Lists.h>
#include <standin/company/TransactionEntries.h>
#include <standin/forms/AppMessages.h>
#include <standin/payroll/Subscription.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CPaySchedule.h>
#include <velquin/company/TransactionEvents.h>
#include <velquin/forms/Menu.h>
#include <velquin/payroll/PayrollForms.h>
#include <velquin/payroll/ServiceEvents.h>

#include <algorithm>

namespace {

using velhost::OpenPane;

/// Whatever a pane may be told while it lives, in the order that the host happens to send it.
void NotifyEverything() {
    CNotify<CNotifyDataTransChanged>::NotifyAll(
        {.code = CNotifyDataTransChanged::Code::Done, .viewType = TVIEW_LIABCHECK});
    CNotify<CNotifyDataTransChanged>::NotifyAll(
        {.code = CNotifyDataTransChanged::Code::Done, .viewType = TVIEW_PAYCHECK});
    CNotify<CNotifySentOnlinePayroll>::NotifyAll({});
    CNotify<CNotifyPayrollSvcStatusChange>::NotifyAll({});
    CNotify<CUpdatePayrollCalled>::NotifyAll({});
    CNotify<CNotifyPayrollFormsProcessed>::NotifyAll({});
    CNotify<CSystemTimeChange>::NotifyAll({});
    // Static, so the number goes on rising over all calls and no two schedules are added under the
    // same name.
    static int schedules = 0;
    standin::AddElement<CPaySchedule>(("Schedule " + std::to_string(++schedules)).c_str());
    // Delivers the messages that were posted rather than sent, so that their effects fall within
    // this call.
    standin::ProcessAppMessages();
}

class PaneLifetimes : public SampleCompanyTest {};

TEST_F(PaneLifetimes, PanesComeAndGoInAnyOrderWhileNotificationsArrive) {
    std::vector<std::string> names;
    for (const velhost::PaneKind& kind : velhost::AllPanes()) names.push_back(kind.name);
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<OpenPane>> panes;
        for (const std::string& name : names) {
            // Held by pointer, so reordering the vector moves pointers and leaves the panes
            // themselves where they were built.
            panes.push_back(std::make_unique<OpenPane>(velhost::PaneNamed(name)));
            panes.back()->Show();
            NotifyEverything();
        }
        // First to last, last to first, and from the middle out.
        if (round == 1) std::ranges::reverse(panes);
        // With six panes the order of closing becomes 4, 5, 6, 1, 2, 3.
        if (round == 2) std::rotate(panes.begin(), panes.begin() + panes.size() / 2, panes.end());
        while (!panes.empty()) {
            panes.erase(panes.begin());
            NotifyEverything();
            // The panes that are left must still redraw after a neighbour has gone.
            for (const auto& pane : panes) pane->Form().Refresh();
        }
    }
    // After three rounds a new pane must still find its rows, so the closings have not spoiled
    // what the panes share.
    OpenPane last(velhost::PaneNamed("payrolls"));
    EXPECT_FALSE(last.Show().Form().List().rows.empty());
}

}  // namespace
