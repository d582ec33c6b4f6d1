/*
 * Opens the panes of the sample company and checks that each offers its first-time-use tip and
 * gives it a usable rectangle. TipOf() puts both questions to a pane and returns the answers
 * together. The last step switches a feature off and asks again.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/SampleCompanyTest.h"

#include <tamsel/payrollcenter.h>

#include <standin/payroll/Subscription.h>
#include <velquin/payroll/PayrollStatus.h>

namespace {

using FirstTimeUseTips = SampleCompanyTest;

/// What the host asks of a pane before it shows a first-time-use tip.
struct Tip {
    bool canShow = false;
    CRect rect;
};

// The getter is a template argument, so one helper serves panes whose rectangle methods have
// different names.
template <class Pane, void (Pane::*Rect)(CRect*) const>
Tip TipOf(velhost::Host& host, const char* paneName) {
    const Pane& pane = host.ShowPane(velhost::PaneNamed(paneName)).Show().As<Pane>();
    Tip tip;
    pane.CanShowFtu(&tip.canShow);
    (pane.*Rect)(&tip.rect);
    return tip;
}

bool IsOnScreen(const CRect& rect) {
    // A rectangle of zeros fails, so a getter that found nothing to point at is noticed.
    return rect.left > 0 && rect.right > rect.left && rect.bottom > rect.top;
}

TEST_F(FirstTimeUseTips, PointAtWhatThePaneShowsAndAreNotOfferedWithoutIt) {
    const Tip reminders =
        TipOf<CDashPayLiabScheduler, &CDashPayLiabScheduler::GetPayLiabExportButtonRect>(host, "liabilities");
    EXPECT_TRUE(reminders.canShow);
    EXPECT_TRUE(IsOnScreen(reminders.rect));

    const Tip ddStatus = TipOf<CDashPayHistory, &CDashPayHistory::GetDdStatusButtonRect>(host, "payrolls");
    EXPECT_TRUE(ddStatus.canShow);
    EXPECT_TRUE(IsOnScreen(ddStatus.rect));

    // Around the header of the first two columns, and the margin of every tip.
    const Tip schedules = TipOf<CDashPayDates, &CDashPayDates::GetPayscheduleListRect>(host, "pay-dates");
    EXPECT_TRUE(schedules.canShow);
    EXPECT_TRUE(IsOnScreen(schedules.rect));
    // The header is 20 high and the margin of 2 lies above and below it: 20 + 2 * 2 = 24.
    EXPECT_EQ(schedules.rect.bottom - schedules.rect.top, 20 + 2 * 2);

    // Saved after the first look at the liabilities pane, so the same question now has to get the
    // opposite answer.
    standin::SavePayrollStatusValue(PayrollStatus::kFeaturesSection, "enablepayLiabilityReminderFeature",
                                    "n");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE(
        (TipOf<CDashPayLiabScheduler, &CDashPayLiabScheduler::GetPayLiabExportButtonRect>(host, "liabilities")
             .canShow));
}

}  // namespace
