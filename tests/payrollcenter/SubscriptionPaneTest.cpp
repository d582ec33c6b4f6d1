/*
 * Drives the subscription pane through a simulated host: a test changes a subscription record,
 * saves it and reads back which form objects are visible, bold, coloured or captioned. The fixture
 * keeps one record and one open pane for the length of a test. Show() saves the record and shows
 * the pane again, while some tests save alone, so that the pane has to follow the change by
 * itself. Helpers reduce the form to lists of visible ids, and a stray object therefore fails a
 * test just as a missing one does. Later tests add a bridge library, the clock and copies of the
 * pane object.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/CompanyTest.h"

#include <tamsel/payrollcenter/CDashSubscriptionStatus.h>

#include <standin/base/ClockControl.h>
#include <standin/payroll/Subscription.h>
#include <standin/windows/ModuleRegistry.h>
#include <velquin/payroll/Switchyard.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Ids = std::vector<FormObjId>;
using Status = WKRSubscriptionStatus;
using Renewal = WKRServiceRenewalStatus;

constexpr FormObjId kStatusText = 103;
constexpr FormObjId kDirectDepositPanel = 117;
constexpr FormObjId kDirectDepositCaption = 118;
constexpr FormObjId kPlanChangeText = 137;

// The pane is opened while `subscription` is still a local record, so a change to it counts for
// the pane once Show() or SaveSubscription() has run.
class SubscriptionPane : public CompanyTest {
protected:
    // Saves first, so that the pane is drawn from the record as the test has just left it.
    standin::FormDriver Show() {
        standin::SaveSubscription(subscription);
        return pane.Show().Form();
    }

    // Works on its own copy of the list and keeps the order given, so expected lists have to
    // follow the order of the ids passed in.
    Ids VisibleOf(Ids ids) const {
        std::erase_if(ids, [this](FormObjId id) { return !pane.Form().IsVisible(id); });
        return ids;
    }
    // The three icons stand before the links, which is why a result reads as icon, then link. 138
    // takes the link's place during a plan change.
    Ids IconAndLink() const { return VisibleOf({119, 120, 121, 106, 107, 108, 109, 110, 113, 114, 138}); }
    Ids DirectDepositLine() const { return VisibleOf({118, 122, 123, 124, 125, 126, 127}); }
    bool IsBold(FormObjId id) const { return pane.Form().Object(id).font == GetLumoFontBold(); }

    standin::Subscription subscription = standin::PaidSubscription();
    velhost::OpenPane pane{velhost::PaneNamed("subscription")};
};

// The record is carried from case to case, and a case without a tax service status leaves that
// feature as it is. The two cases that set it therefore stand last; placed earlier, their status
// would leak into the cases behind them.
TEST_F(SubscriptionPane, ShowsOneIconAndOneLinkThatLeadsToItsPage) {
    struct Case {
        Status status;
        Renewal renewal;
        std::optional<FeatureStatus> taxService;
        FormObjId icon;
        FormObjId link;
        const char* caption;
        const char* page;
    };
    const Case cases[] = {
        {Status::Subscribed, Renewal::NothingDue, {}, 119, 110, "Manage account", "account page"},
        {Status::None, Renewal::NothingDue, {}, 121, 107, "Learn more", "subscription information"},
        {Status::Cancelled, Renewal::NothingDue, {}, 120, 106, "See payroll options", "options page"},
        {Status::Expired, Renewal::Lapsed, {}, 120, 113, "Renew now", "billing page"},
        {Status::Subscribed, Renewal::DueSoon, {}, 121, 114, "Renew subscription", "billing page"},
        {Status::Subscribed, Renewal::NothingDue, FeatureStatus::Applied, 121, 108, "Continue sign-up",
         "sign-up page"},
        {Status::Subscribed, Renewal::NothingDue, FeatureStatus::Verified, 121, 109, "Finish payroll setup",
         "interview"},
    };
    for (const Case& each : cases) {
        subscription.status = each.status;
        subscription.renewalStatus = each.renewal;
        if (each.taxService) subscription.features[FSFeature::TaxService] = *each.taxService;
        const standin::FormDriver form = Show();

        EXPECT_THAT(IconAndLink(), ElementsAre(each.icon, each.link));
        // Of the three icons, 119 alone goes with a status text in the normal font.
        EXPECT_EQ(IsBold(kStatusText), each.icon != 119);
        host.Perform([&] { form.Click(each.caption); });
        // Takes the notices out while checking them, so that the next case sees none but its own.
        EXPECT_THAT(std::exchange(user.notices, {}), ElementsAre(HasSubstr(each.page)));
    }
}

// Walks through the direct deposit states and checks objects, font, background and help text
// together. Inactive and the bare value 5 expect the same picture: 124 alone, without the caption
// 118.
TEST_F(SubscriptionPane, DrawsTheDirectDepositLineAsSoonAsItsStatusChanges) {
    struct Case {
        FeatureStatus status;
        Ids shown;
        bool bold;
        RGBColor background;
    };
    const Case cases[] = {
        {FeatureStatus::Active, {118, 123, 125}, false, kWhite},
        {FeatureStatus::Applied, {118, 122, 127}, true, kWhite},
        {FeatureStatus::Verified, {118, 127}, true, kWhite},
        {FeatureStatus::Terminated, {118, 124}, false, kLightGrey},
        {FeatureStatus::Inactive, {124}, false, kLightGrey},
        {FeatureStatus{5}, {124}, false, kLightGrey},
    };
    for (const Case& each : cases) {
        subscription.features[FSFeature::DirectDeposit] = each.status;
        // Saves without calling Show(): the line has to be redrawn by the change itself.
        standin::SaveSubscription(subscription);

        EXPECT_EQ(DirectDepositLine(), each.shown);
        EXPECT_EQ(IsBold(kDirectDepositCaption), each.bold);
        EXPECT_EQ(pane.Form().Object(kDirectDepositPanel).colors.background, each.background);
        const ToolTipInfoTag tip = pane.Form().HelpText(kDirectDepositCaption);
        // Applied is the one state with a help text. The two checks together demand the right text
        // there and none elsewhere, while the width stays 200 even when the text is empty.
        EXPECT_EQ(tip.text.View().starts_with("Enter the amounts"), each.status == FeatureStatus::Applied);
        EXPECT_EQ(tip.text.IsEmpty(), each.status != FeatureStatus::Applied);
        EXPECT_EQ(tip.width, 200);
    }
}

TEST_F(SubscriptionPane, HidesTheDirectDepositLineWhereItHasNoPlace) {
    using standin::Subscription;
    // Each reason is applied alone to a fresh paid subscription, so none can hide the failure of
    // another.
    const std::function<void(Subscription&)> reasons[] = {
        [](Subscription& it) { it.features.erase(FSFeature::DirectDeposit); },
        [](Subscription& it) { it.features[FSFeature::TaxService] = FeatureStatus::Active; },
        [](Subscription& it) { it.kind = FSService::Disk; },
        [](Subscription& it) { it.status = Status::CardRefused; },
        [](Subscription& it) { it.status = Status::Expired; },
        [](Subscription& it) { it.status = Status::Invalid; },
        [](Subscription& it) { it.status = Status::Cancelled; },
    };
    for (const auto& reason : reasons) {
        subscription = standin::PaidSubscription();
        // Shows the paid subscription first, so that the second Show() has to take the line away
        // again and not merely leave it undrawn.
        Show();
        reason(subscription);
        Show();
        EXPECT_EQ(DirectDepositLine(), Ids());
    }
}

TEST_F(SubscriptionPane, PutsAPendingPlanChangeInPlaceOfTheLink) {
    // Stores the kind of change and the switches before Show(), since both have to be in place
    // when the pane is drawn.
    const auto messageFor = [this](const char* change, const std::string& switches) {
        standin::SavePayrollStatusValue("PayrollLegacyToOrbis", "PendingChange", change);
        home.Write("switches.ini", "[PayrollLegacyToOrbis]\n" + switches);
        return Show().Text(kPlanChangeText);
    };

    EXPECT_EQ(messageFor("subscription", ""), "Changes to subscription plan.");
    // The switch for the other kind of change has no effect: a billing change keeps its built-in
    // text although a subscription message is set.
    EXPECT_EQ(messageFor("billing", "SubscriptionPlanChangeMessage=Moving"), "Changes to billing plan.");
    EXPECT_EQ(messageFor("billing", "BillingPlanChangeMessage=Monthly bills"), "Monthly bills");
    // While a change is pending, icon 120 and object 138 replace the 119 and 110 of a paid
    // subscription.
    EXPECT_THAT(IconAndLink(), ElementsAre(120, 138));

    // With the switch at 0 the pending change is still stored but ignored: the text is empty and
    // the usual icon and link are back.
    EXPECT_EQ(messageFor("billing", "EnabledInSubscriptionStatus=0"), "");
    EXPECT_THAT(IconAndLink(), ElementsAre(119, 110));
    EXPECT_EQ(standin::ModuleLoadCount(Switchyard::kLibrary), 0);
}

TEST_F(SubscriptionPane, DoesWithoutABridgeThatIsMissingOrBroken) {
    // Allocates the name before it throws, so the caller already holds a BSTR when the exception
    // arrives. The lambda captures nothing and can therefore become a plain function pointer.
    const Switchyard::IsPayrollConsentReqd throwing = [](std::int32_t*, BSTR* name, std::int32_t*,
                                                         Switchyard::PlanKind*, BSTR*) -> bool {
        *name = SysAllocString(u"must not leak");
        throw std::runtime_error("broken");
    };
    // Clears the log first, so that the line found comes from this Show() and not from an earlier
    // stage. The load count has to return to 0 even after the call has thrown.
    const auto expectUsualLinkAndLogLine = [this](const char* line) {
        log.Clear();
        Show();
        EXPECT_THAT(log.Texts(), Contains(HasSubstr(line)));
        EXPECT_THAT(IconAndLink(), ElementsAre(119, 110));
        EXPECT_EQ(standin::ModuleLoadCount(Switchyard::kLibrary), 0);
    };

    // Three stages follow: an export that throws, a library without the export, and no library at
    // all. Each has its own log line, and all end with the usual icon and link.
    standin::InstallModule(Switchyard::kLibrary,
                           {{Switchyard::kIsPayrollConsentReqd, reinterpret_cast<FARPROC>(throwing)}});
    expectUsualLinkAndLogLine("Exception occured");
    standin::InstallModule(Switchyard::kLibrary, {});
    expectUsualLinkAndLogLine("Failed in Consent function");
    standin::UninstallModule(Switchyard::kLibrary);
    expectUsualLinkAndLogLine("Failed to load Switchyard.dll");
}

TEST_F(SubscriptionPane, IsRebuiltAMinuteAfterEveryMidnightAndWhenTheClockIsSet) {
    const auto textAfter = [this](int minutes) {
        host.Perform([minutes] { standin::AdvanceClock(minutes); });
        return pane.Form().Text(kStatusText);
    };
    subscription.renewalStatus = Renewal::CardExpiring;
    // A card is still good on its expiry date, so the text has to change on the day after kToday.
    subscription.cardExpiryDate = kToday;
    standin::SaveSubscription(subscription);

    // Saving alone does not rebuild this text, as the second half of the test shows. Setting the
    // clock does, which is how the text comes to say "about to expire" before midnight.
    standin::SetClock(kToday, 23, 59);
    // One minute leads to 00:00, when the date has changed but the text has not. The next minute
    // leads to 00:01 and the rebuild.
    EXPECT_EQ(textAfter(1), "Your card is about to expire.");
    EXPECT_EQ(textAfter(1), "Your card has expired.");

    subscription.renewalStatus = Renewal::NothingDue;
    standin::SaveSubscription(subscription);
    // The clock stands at 00:01, so 1,439 minutes lead to the next 00:00. The old text is still
    // there although the record was saved long before; one more minute brings the new one.
    EXPECT_EQ(textAfter(24 * 60 - 1), "Your card has expired.");
    EXPECT_EQ(textAfter(1), "Your payroll subscription is active.");
    EXPECT_EQ(pane.Form().HelpText(kStatusText).text, "You subscribe to Velquin Enhanced Payroll.");
}

TEST_F(SubscriptionPane, MayBeCopiedAndDestroyedBetweenNotifications) {
    auto copy = std::make_unique<CDashSubscriptionStatus>(pane.As<CDashSubscriptionStatus>());
    auto neverLaidOut = std::make_unique<CDashSubscriptionStatus>();
    Show();
    *neverLaidOut = *copy;
    // The static pointer is null once the copy is gone, although the pane's own object and
    // `neverLaidOut` are still alive.
    copy.reset();
    EXPECT_EQ(CDashSubscriptionStatus::GetDashSubscriptionStatus(), nullptr);
    // Sends a notification while no pane is registered, which has to pass without touching the
    // destroyed copy.
    UpdatePayrollInfoEx(subscription.kind);
    neverLaidOut.reset();

    Show();
    // The pane still draws the three objects that belong to an active direct deposit.
    EXPECT_THAT(DirectDepositLine(), ElementsAre(118, 123, 125));
}

}  // namespace
