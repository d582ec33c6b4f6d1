#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/CompanyTest.h"

#include <tamsel/frame/CommandFactory.h>

#include <standin/payroll/Subscription.h>
#include <velquin/forms/ExecuteCommand.h>

using testing::HasSubstr;

namespace {

using Renewal = WKRServiceRenewalStatus;

class DashboardCommands : public CompanyTest {
protected:
    /// Answers what the host would have opened.
    std::string Run(const char* ending) {
        host.Perform([&] {
            EXPECT_EQ(ExecuteCommand(CCommandAndArgs(Util::TString("velw:pay_svc_dashboard_") + ending)), 0);
        });
        std::string told;
        for (const std::string& notice : std::exchange(user.notices, {})) told += notice;
        return told;
    }

    static void SetRenewal(Renewal renewal) {
        standin::Subscription subscription = standin::PaidSubscription();
        subscription.renewalStatus = renewal;
        standin::SaveSubscription(subscription);
    }
};

TEST_F(DashboardCommands, OpenTheirPagesAndSomeRebuildThePane) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"get_updates_window", "the subscription information.", true},
        {"maint_pages", "the payroll account page.", true},
        {"payroll_options", "the payroll options page.", false},
        {"assisted_signup", "the sign-up page of Assisted Payroll.", false},
        {"payroll_setup", "the payroll setup interview.", false},
        {"credit_card_update", "the billing page.", true},
        {"validate?HomeAlert=TRUE", "to check the subscription.", false},
        {"view_payroll", "activity page (DDPayrollCenterViewPayrollActivity).", true},
        {"dd4v_view_payroll", "activity page (DD4VSendCenterViewPayrollActivity).", false},
        {"dd_signup", "direct deposit page (PayrollCenterDDSignup).", false},
        {"dd_verify", "direct deposit page (PayrollCenterDDVerifyBank).", false},
    };
    for (const auto& [ending, page, rebuilds] : cases) {
        SetRenewal(Renewal::Lapsed);
        std::optional<velhost::OpenPane> pane(velhost::PaneNamed("subscription"));
        SetRenewal(Renewal::NothingDue);

        EXPECT_THAT(Run(ending), HasSubstr(page));
        EXPECT_EQ(pane->Form().Text(103) == "Your payroll subscription is active.", rebuilds) << ending;
        pane.reset();
        EXPECT_THAT(Run(ending), HasSubstr(page));
    }
}

TEST_F(DashboardCommands, ValidateThroughThePaneUnlessAHomeAlertAsks) {
    SetRenewal(Renewal::NothingDue);
    EXPECT_EQ(Run("validate"), "");

    const velhost::OpenPane pane(velhost::PaneNamed("subscription"));
    Sql("UPDATE payroll_service SET status = 3");
    Run("validate?HomeAlert=false");
    EXPECT_EQ(pane.Form().Text(103), "Your payroll subscription has expired.");
}

TEST_F(DashboardCommands, TrackTheRenewalOnTheirWayToTheAccountAndBillingPages) {
    const std::tuple<Renewal, const char*, const char*> cases[] = {
        {Renewal::DueSoon, "page (ZEPHR.SG.PC.RenewSubscription).", "page."},
        {Renewal::InGracePeriod, "page (ZEPHR.G.PC.RenewSubscription).", "page."},
        {Renewal::Lapsed, "page (ZEPHR.I.PC.RenewSubscription).", "page."},
        {Renewal::NoCard, "page (ZEPHR.CCN.PC.UpdateAccount).", "page."},
        {Renewal::CardExpiring, "page (ZEPHR.CCE.PC.UpdateAccount).", "page."},
        {Renewal::CardToConfirm, "page.", "page (ZEPHR.CCG.PC.UpdateAccount)."},
    };
    for (const auto& [renewal, billing, account] : cases) {
        SetRenewal(renewal);
        EXPECT_THAT(Run("credit_card_update"), testing::EndsWith(billing));
        EXPECT_THAT(Run("maint_pages"), testing::EndsWith(account));
    }
}

TEST_F(DashboardCommands, AreMadeForWholeNamesOnly) {
    const auto create = [](const char* url) {
        return std::unique_ptr<VelCommand>(GetVelCommandFactory()->CreateCommand(url));
    };

    EXPECT_EQ(create("VELW:PAY_SVC_DASHBOARD_DD_VERIFY")->GetDescription(), "Verify Bank Account");
    EXPECT_EQ(create("velw:pay_svc_dashboard_dd_verify?x=1"), nullptr);
    EXPECT_FALSE(create("velw:pay_svc_dashboard_view_payroll")->IsExecutableFromModalState());
    EXPECT_TRUE(create("velw:pay_svc_dashboard_dd4v_view_payroll")->IsExecutableFromModalState());
}

}  // namespace
