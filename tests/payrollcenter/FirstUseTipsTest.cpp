// The host shows a first-use tip beside an object of a pane, only while that object is shown.

#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/PayrollTest.h"

#include <tamsel/payrollcenter/CDashPayDates.h>
#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>

#include <standin/payroll/Subscription.h>

namespace {

using FirstUseTips = PayrollTest;

// The tip depends on the direct deposit feature of the subscription, but its rectangle does not:
// the height is checked in both passes.
TEST_F(FirstUseTips, ThePayDatesTipNeedsDirectDepositAndPointsAtTheFirstTwoColumns) {
    for (const bool hasDirectDeposit : {true, false}) {
        SCOPED_TRACE(hasDirectDeposit);
        standin::Subscription subscription = standin::PaidSubscription();
        if (!hasDirectDeposit) subscription.features.erase(FSFeature::DirectDeposit);
        ASSERT_TRUE(standin::SaveSubscription(subscription).Succeeded());
        const auto& pane = host.ShowPane(velhost::PaneNamed("pay-dates")).As<CDashPayDates>();
        // Starts as the opposite of the expected answer, so a pane that leaves the flag alone
        // fails in either pass.
        bool canShow = !hasDirectDeposit;
        pane.CanShowFtu(&canShow);
        EXPECT_EQ(canShow, hasDirectDeposit);
        CRect tip;
        pane.GetPayscheduleListRect(&tip);
        // The header's twenty points, and the tip's margin above and below.
        EXPECT_EQ(tip.bottom - tip.top, 24);
        // Closed so that the next pass opens a pane under the subscription it has just saved.
        host.ClosePane();
    }
}

// Saving "n" withdraws the tip, yet the pane must still give a rectangle for the button.
TEST_F(FirstUseTips, TheLiabilitiesTipGoesWithTheRemindersButton) {
    for (const char* enabled : {"y", "n"}) {
        SCOPED_TRACE(enabled);
        ASSERT_TRUE(standin::SavePayrollStatusValue("Features", "enablepayLiabilityReminderFeature", enabled)
                        .Succeeded());
        const auto& pane = host.ShowPane(velhost::PaneNamed("liabilities")).As<CDashPayLiabScheduler>();
        bool canShow = false;
        pane.CanShowFtu(&canShow);
        // Compares the first character, since comparing the pointers would not compare the texts.
        EXPECT_EQ(canShow, *enabled == 'y');
        CRect tip;
        pane.GetPayLiabExportButtonRect(&tip);
        // With a margin of 2 on the left and on the right, a width above 4 means that something
        // lies between them.
        EXPECT_GT(tip.right - tip.left, 4);
        host.ClosePane();
    }
}

}  // namespace
