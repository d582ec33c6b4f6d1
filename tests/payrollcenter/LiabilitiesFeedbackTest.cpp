// What the liabilities pane says when it has nothing to pay.

#include "app/Errors.h"
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/PayrollTest.h"

#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>

#include <standin/payroll/Subscription.h>
#include <velquin/forms/FormWin.h>

namespace {

// Ids of the texts and the link on the pane's form, by which the tests ask what is visible.
constexpr FormObjId kMessage = 102;
constexpr FormObjId kNoneScheduled = 101;
constexpr FormObjId kScheduleLink = 103;
constexpr FormObjId kSomeUnscheduled = 104;

/// The company of PayrollTest owes nothing.
using LiabilitiesFeedback = PayrollTest;

// Both services leave nothing to pay, but for different reasons, and the text must give the right
// one.
TEST_F(LiabilitiesFeedback, SaysWhyThereIsNothingToPay) {
    struct Case {
        FSService service;
        const char* says;
    };
    for (const auto& [service, says] : {
             Case{FSService::Enhanced, "You owe no scheduled payroll liabilities."},
             Case{FSService::Assisted, "Your payroll service pays your payroll taxes"},
         }) {
        SCOPED_TRACE(says);
        // Has to be saved before the pane opens; closing the pane at the end of the pass lets the
        // next service take effect.
        ASSERT_TRUE(standin::SaveSubscription(standin::PaidSubscription(service)).Succeeded());
        const standin::FormDriver pane = host.ShowPane(velhost::PaneNamed("liabilities")).Form();
        EXPECT_THAT(pane.Text(kMessage), testing::StartsWith(says));
        EXPECT_TRUE(pane.IsVisible(kMessage));
        // With no rows to pay, the button itself is off.
        EXPECT_FALSE(pane.IsEnabled(CDashPayLiabScheduler::kPayNowButton));
        host.ClosePane();
    }
}

TEST_F(LiabilitiesFeedback, SaysThatTheItemsOfAnUnscheduledTemplateAreLeftOut) {
    const RecordNumber unscheduled =
        standin::AddElement<CPaymentTemplate>("Union dues", {.type = PaymentTemplateTypeType::UserDefined})
            .GetRecNum();
    // Bound to a template that was given no schedule, so the item cannot appear among scheduled
    // liabilities.
    AddItem("Union Dues", {.type = PayItemType::Deduction, .paymentTemplate = unscheduled});
    const standin::FormDriver pane = host.ShowPane(velhost::PaneNamed("liabilities")).Form();
    // The company has no template with a schedule.
    EXPECT_TRUE(pane.IsVisible(kNoneScheduled));
    // The link is offered together with the message that nothing is scheduled, while the milder
    // message, that some items are left out, stays hidden.
    EXPECT_TRUE(pane.IsVisible(kScheduleLink));
    EXPECT_FALSE(pane.IsVisible(kSomeUnscheduled));
}

TEST_F(LiabilitiesFeedback, AMessageThatTheHostSendsReachesThePanesOwnProcedure) {
    auto& pane = host.ShowPane(velhost::PaneNamed("liabilities")).As<CDashPayLiabScheduler>();
    // Sent to the pane object and not clicked on its form. The warning proves that the pane's own
    // handler ran, since nothing is ticked.
    pane.SendFormMessage(FormEvent::ObjClick, nullptr, CDashPayLiabScheduler::kPayNowButton, 0, 0);
    EXPECT_THAT(user.warnings, testing::ElementsAre("You must first select an item from the list."));
    // A pane that keeps no procedure of its own answers nothing.
    auto& dates = host.ShowPane(velhost::PaneNamed("pay-dates")).As<DashboardClientPane>();
    EXPECT_EQ(dates.SendFormMessage(FormEvent::ObjClick, nullptr, kOkButton, 0, 0), 0);
}

TEST_F(LiabilitiesFeedback, ThePaneClosesWhenTheLinesCannotBeRead) {
    // Dropped before the pane is first shown, so building the list fails and the host gets an
    // exception instead of a pane with lines missing.
    Sql("DROP TABLE es_liability_payment_lineitem");
    EXPECT_THROW(host.ShowPane(velhost::PaneNamed("liabilities")), velhost::Failure);
}

}  // namespace
