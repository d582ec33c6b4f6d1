/*
 * Tests the hub that tells views and open panes about changes to pay dates, and its lookup of pay
 * schedules. View subscribes itself on construction, counts its calls and can run a reaction in
 * the middle of a round, which lets a test destroy a pane, add a view or delete the hub while it
 * is notifying. Rounds are set off by saving list elements or by moving the clock to a new day.
 */
#include "app/panes/OpenPane.h"
#include "support/CompanyTest.h"
#include "support/SamplePane.h"

#include <tamsel/payrollcenter/CPayrollDates.h>

#include <standin/base/ClockControl.h>
#include <standin/company/Lists.h>
#include <velquin/company/CAccnt.h>
#include <velquin/company/CName.h>
#include <velquin/company/CPaySchedule.h>

namespace {

using standin::AddElement;
using PayrollDatesTest = CompanyTest;

struct View final : PayDatesView {
    View() { SubscribeToPayDates(); }

    HRESULT OnDataChanged(CBFunctor0 /*completion*/) override {
        // Counted before the reaction runs, so the call is on record even when the reaction
        // deletes the hub.
        ++calls;
        if (reaction) reaction();
        return S_OK;
    }

    int calls = 0;
    std::function<void()> reaction;
};

TEST_F(PayrollDatesTest, ViewsHearOfSchedulesAndOfChangedEmployeesOnly) {
    View view;
    auto employee = AddElement<CName>("Ann", {.type = NameType::Employee});
    auto vendor = AddElement<CName>("Acme", {.type = NameType::Vendor});
    AddElement<CAccnt>("Checking");
    vendor.SetIsHidden(true);
    standin::SaveOrThrow(vendor);
    EXPECT_EQ(view.calls, 0);

    employee.SetIsHidden(true);
    standin::SaveOrThrow(employee);
    AddElement<CPaySchedule>("Weekly");
    // One call for the change to Ann and one for the new schedule. Adding Ann, and adding or
    // changing the vendor, brought none.
    EXPECT_EQ(view.calls, 2);
}

TEST_F(PayrollDatesTest, ANewDayReachesTheViewsAndThenThePanesThatStillExist) {
    const velhost::PaneKind kind = velhost::PaneOf<BillPane>({"bills"});
    auto doomed = std::make_unique<velhost::OpenPane>(kind);
    const velhost::OpenPane pane(kind);
    View view;
    std::optional<View> latecomer;
    // Runs inside the round: the panes have not been told yet, one of them disappears before its
    // turn, and the view added now is still called for the same day.
    view.reaction = [&] {
        EXPECT_EQ(pane.Announcements(), 0);
        doomed.reset();
        latecomer.emplace();
    };
    standin::SetClock(DateAdd(kToday, 1));
    EXPECT_EQ(latecomer->calls, 1);
    EXPECT_EQ(pane.Announcements(), 1);

    // Deleting the hub from within its own round ends that round before the panes, so the pane
    // stays at 1. The view's count reaches 2 on this day and stays there on the next, because the
    // newly created hub does not know the earlier subscribers.
    view.reaction = CPayrollDates::Delete;
    standin::SetClock(DateAdd(kToday, 2));
    EXPECT_EQ(CPayrollDates::GetPayrollDates(), nullptr);
    CPayrollDates::Create();
    standin::SetClock(DateAdd(kToday, 3));
    EXPECT_EQ(view.calls, 2);
    EXPECT_EQ(pane.Announcements(), 1);

    EXPECT_FALSE(CPayrollDates::AddViewSubscriber(static_cast<PayDatesView*>(nullptr)));
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(testing::HasSubstr("subscriber != NULL")));
}

TEST_F(PayrollDatesTest, CountsOnlyVisibleSchedulesButFindsHiddenOnesByNumber) {
    AddElement<CPaySchedule>("A");
    auto hidden = AddElement<CPaySchedule>("B");
    AddElement<CPaySchedule>("C");
    hidden.SetIsHidden(true);
    standin::SaveOrThrow(hidden);

    const CPayrollDates hub;
    CPaySchedule found;
    EXPECT_EQ(hub.getNumPaySchedules(), 2);
    // Positions count the visible schedules alone: A is 0 and C is 1. Position 2 is past the end
    // and clears found, which still held C.
    hub.getPayScheduleAt(1, &found);
    EXPECT_EQ(found.GetName(), "C");
    hub.getPayScheduleAt(2, &found);
    EXPECT_FALSE(found.IsValid());
    hub.getPayScheduleByRecNum(hidden.GetRecNum(), &found);
    EXPECT_EQ(found.GetName(), "B");
}

}  // namespace
