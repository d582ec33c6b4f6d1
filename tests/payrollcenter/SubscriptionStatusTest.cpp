/*
 * Checks how a subscription record is turned into a status: an indicator, texts, a link action and
 * an alert type. A test saves a record, has the singleton rebuilt and compares the result, mostly
 * as one short string made by Outcome(). Because the status lives in a singleton, Text() reads
 * whatever the last rebuild left there, so a rebuild has to come first. The tables vary one or two
 * fields at a time and show which field wins when several have something to say.
 */
#include "support/CompanyTest.h"

#include <tamsel/payrollcenter/CSubscriptionStatus.h>

#include <standin/company/Preferences.h>
#include <standin/payroll/Subscription.h>

namespace {

using standin::Subscription;
using Status = WKRSubscriptionStatus;
using Renewal = WKRServiceRenewalStatus;

class SubscriptionStatus : public CompanyTest {
protected:
    // Rebuilds explicitly, since saving does not refresh the singleton. The reference returned is
    // to that singleton, so a later call changes what an earlier reference shows.
    static CSubscriptionStatus& RebuiltFor(const Subscription& subscription) {
        standin::SaveSubscription(subscription);
        CSubscriptionStatus::GetInstance()->Rebuild();
        return *CSubscriptionStatus::GetInstance();
    }

    /// The indicator, the two text ids, the link action and the alert type. Every text has to exist.
    static std::string Outcome(const Subscription& subscription) {
        const CSubscriptionStatus& status = RebuiltFor(subscription);
        // A percent sign left in a text would mean that a placeholder was not filled in.
        for (const auto text : {&CSubscriptionStatus::GetDisplayText, &CSubscriptionStatus::GetLinkText,
                                &CSubscriptionStatus::GetPayStatusToolTipText})
            EXPECT_THAT(Text(text), testing::Not(testing::HasSubstr("%")));
        // For example, "1 115/116 5 1" is indicator 1, display text 115, link text 116, link
        // action 5 and alert type 1. In the tables below, alert type 999 goes with indicators 0
        // and 2.
        return (std::ostringstream() << static_cast<int>(status.GetOverallStatus()) << ' '
                                     << status.GetDisplayTextID() << '/' << status.GetLinkTextID() << ' '
                                     << static_cast<int>(status.GetLinkAction()) << ' '
                                     << static_cast<int>(status.GetAlertType()))
            .str();
    }

    // Takes the getter as a member pointer, so one helper serves all the texts. The result is read
    // up to the first null character, so the getter has to end its text within `length`.
    static std::string Text(void (CSubscriptionStatus::*get)(char*, int) const, int length = 256) {
        std::vector<char> buffer(length);
        (CSubscriptionStatus::GetInstance()->*get)(buffer.data(), length);
        return buffer.data();
    }

    Subscription subscription = standin::PaidSubscription();
};

TEST_F(SubscriptionStatus, FollowsTheValidatorAndForThreeOfItsCodesTheRenewal) {
    // The renewal matters for Subscribed, Expired and CardRefused: a refused card gives 115/116
    // with nothing due but 149/150 once lapsed. The other codes are paired with a renewal that has
    // to be ignored, and the bare value 7 comes out like Subscribed.
    const std::tuple<Status, Renewal, const char*> cases[] = {
        {Status::Subscribed, Renewal::NothingDue, "0 109/110 1 999"},
        {Status::CardRefused, Renewal::NothingDue, "1 115/116 5 1"},
        {Status::Expired, Renewal::NothingDue, "1 117/118 1 2"},
        {Status::Invalid, Renewal::DueSoon, "1 119/120 1 4"},
        {Status::Cancelled, Renewal::DueSoon, "1 121/122 2 4"},
        {Status::DirectDepositWarning, Renewal::Lapsed, "0 109/110 1 999"},
        {Status::None, Renewal::Lapsed, "2 129/130 0 999"},
        {Status{7}, Renewal::Lapsed, "0 109/110 1 999"},
        {Status::Subscribed, Renewal::DueSoon, "2 153/154 6 999"},
        {Status::Expired, Renewal::InGracePeriod, "1 147/148 5 2"},
        {Status::CardRefused, Renewal::Lapsed, "1 149/150 5 3"},
        {Status::Subscribed, Renewal::NoCard, "1 143/144 5 1"},
        {Status::Subscribed, Renewal::CardExpiring, "1 145/146 5 1"},
        {Status::Subscribed, Renewal::CardToConfirm, "2 151/152 1 999"},
    };
    for (const auto& [status, renewal, expected] : cases) {
        subscription.status = status;
        subscription.renewalStatus = renewal;
        EXPECT_EQ(Outcome(subscription), expected);
    }

    subscription.serviceKey = "";
    // The record still holds Subscribed and CardToConfirm from the last case, which gave 151/152.
    // Now the renewal no longer counts and the plain subscribed outcome remains.
    EXPECT_EQ(Outcome(subscription), "0 109/110 1 999") << "the renewal of a record that is not valid";
}

TEST_F(SubscriptionStatus, TellsAnExpiredCardFromAnExpiringOne) {
    // The card counts as expired from the day after its date, so yesterday gives 140/141 but today
    // 145/146. A null date is not taken for a past one, and with CardRefused the date makes no
    // difference.
    const std::tuple<Status, DateType32, const char*> cases[] = {
        {Status::Subscribed, DateSub(kToday, 1), "1 140/141 5 1"},
        {Status::Subscribed, kToday, "1 145/146 5 1"},
        {Status::Subscribed, NullDate(), "1 145/146 5 1"},
        {Status::CardRefused, DateSub(kToday, 1), "1 145/146 5 1"},
    };
    subscription.renewalStatus = Renewal::CardExpiring;
    for (const auto& [status, expiry, expected] : cases) {
        subscription.status = status;
        subscription.cardExpiryDate = expiry;
        EXPECT_EQ(Outcome(subscription), expected);
    }
}

TEST_F(SubscriptionStatus, FollowsTheSignUpOfTheTaxService) {
    // Active changes nothing against a plain paid subscription, and Terminated gives the same
    // outcome as a cancelled subscription. The record stays Subscribed throughout, so the
    // differences come from the feature alone.
    const std::pair<FeatureStatus, const char*> cases[] = {
        {FeatureStatus::Verified, "2 135/136 4 999"}, {FeatureStatus::Applied, "2 133/134 3 999"},
        {FeatureStatus::Terminated, "1 121/122 2 4"}, {FeatureStatus::Inactive, "2 139/142 3 999"},
        {FeatureStatus::Active, "0 109/110 1 999"},
    };
    for (const auto& [feature, expected] : cases) {
        subscription.features[FSFeature::TaxService] = feature;
        EXPECT_EQ(Outcome(subscription), expected);
        // Each flag has to be true for its own state and false for the four others.
        EXPECT_EQ(CSubscriptionStatus::GetInstance()->GetIsApplied(), feature == FeatureStatus::Applied);
        EXPECT_EQ(CSubscriptionStatus::GetInstance()->GetIsVerified(), feature == FeatureStatus::Verified);
    }
}

TEST_F(SubscriptionStatus, MentionsAMissingTaxTableOnlyWhenThereIsNothingElseToSay) {
    // Disk delivery shares its texts with the other paid services but has link action 0 instead of
    // 1.
    EXPECT_EQ(Outcome(standin::PaidSubscription(FSService::Disk)), "0 109/110 0 999");
    EXPECT_TRUE(CSubscriptionStatus::GetInstance()->GetIsValidated());

    subscription.taxTableVersion = "";
    EXPECT_EQ(Outcome(subscription), "2 111/112 0 999");

    // The changes pile up, which tests their precedence: the tax table is still missing here, yet
    // the needed update decides the outcome and also withdraws the validation.
    standin::ChangePreferences([](auto& preferences) { preferences.needsPayrollUpdate = true; });
    EXPECT_EQ(Outcome(subscription), "1 131/132 0 4");
    EXPECT_FALSE(CSubscriptionStatus::GetInstance()->GetIsValidated());

    // A sample company outranks both: the update is still needed and the table still missing, but
    // the indicator goes back to 0.
    subscription.isSample = true;
    EXPECT_EQ(Outcome(subscription), "0 137/138 0 999");
}

TEST_F(SubscriptionStatus, NamesTheService) {
    const std::tuple<FSService, const char*, const char*> cases[] = {
        {FSService::Enhanced, "Enhanced Payroll is due for renewal.", "DIY"},
        {FSService::Assisted, "Assisted Payroll is due for renewal.", "ASSISTED"},
        {FSService::Manual, "Manual Payroll is due for renewal.", "MANUAL"},
        {FSService::Disk, "Velquin Disk Delivery Payroll is due for renewal.", "DIY"},
        {FSService::None, "Velquin Payroll is due for renewal.", "NONE"},
    };
    for (const auto& [kind, text, type] : cases) {
        subscription = standin::PaidSubscription(kind);
        // The text for a renewal that is due soon contains the service's name, so it serves to
        // compare the names.
        subscription.renewalStatus = Renewal::DueSoon;
        // This line also rebuilds the singleton that the next one reads, so the two may not change
        // places. Disk delivery reports the same type as Enhanced.
        EXPECT_EQ(RebuiltFor(subscription).GetPayrollSubscriptionType(), type);
        EXPECT_EQ(Text(&CSubscriptionStatus::GetDisplayText), text);
    }
}

TEST_F(SubscriptionStatus, PutsTheRightDateIntoAToolTipThatFitsItsBuffer) {
    subscription.renewalStatus = Renewal::InGracePeriod;
    RebuiltFor(subscription);
    EXPECT_EQ(Text(&CSubscriptionStatus::GetPayStatusToolTipText),
              "Velquin Enhanced Payroll stops on 12/31/2024 unless you renew it.");
    // A buffer of 8 holds seven characters and the terminator, which is just "Velquin". The text
    // is cut, not dropped.
    EXPECT_EQ(Text(&CSubscriptionStatus::GetPayStatusToolTipText, 8), "Velquin");

    // The same record now yields another date, the day after the one above, so each renewal status
    // has to pick its own date.
    subscription.renewalStatus = Renewal::NoCard;
    RebuiltFor(subscription);
    EXPECT_THAT(Text(&CSubscriptionStatus::GetPayStatusToolTipText), testing::EndsWith("on 01/01/2025."));
}

TEST_F(SubscriptionStatus, IsRebuiltOnceACompanyHasBeenOpened) {
    RebuiltFor(subscription);
    subscription.status = Status::Expired;
    standin::SaveSubscription(subscription);
    // The expired status is saved but not yet noticed. This check proves that the later red alert
    // comes from reopening the company.
    EXPECT_FALSE(CSubscriptionStatus::GetInstance()->IsRedAlert());

    Reopen();

    EXPECT_TRUE(CSubscriptionStatus::GetInstance()->IsRedAlert());
}

}  // namespace
