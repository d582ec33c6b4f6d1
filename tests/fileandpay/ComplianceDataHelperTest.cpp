// An employee's compliance settings against the sample rules: a state's retirement savings programme, and
// the notice that each new employee must be given.

#include "support/ComFaults.h"
#include "support/CompanyTest.h"

#include <tamsel/fileandpay/ComplianceDataHelper.h>

#include <standin/company/Lists.h>
#include <velquin/component/rules/RulesInfo.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Status = FileAndPayComplianceValidationStatus::ComplianceValidationStatusEnum;

namespace {

// The version at which the sample rules take a setting as current; one version less is reported as
// ValidOutOfSync.
constexpr int kRulesVersion = 3;

// The start date is the same for all settings, so the tests differ only in name, value and rules
// version.
VelComplianceItemSetting Setting(const char* name, const char* value, int version = kRulesVersion) {
    VelComplianceItemSetting setting;
    setting.SetItemName(name);
    setting.SetItemValue(value);
    setting.SetEffectiveStartDate("2024-01-01"_date);
    setting.SetRulesVersion(version);
    return setting;
}

VelComplianceItemSettingGroup Group(const char* domain, const char* jurisdiction,
                                    std::vector<VelComplianceItemSetting> settings) {
    VelComplianceItemSettingGroup group;
    group.SetDomainID(domain);
    group.SetJurisdictionID(jurisdiction);
    group.SetComplianceItemSettingList(settings);
    return group;
}

// `valid` is the flag that Validate writes. Tests often set it to the opposite of what they
// expect, so that a call which leaves it alone is noticed.
class ComplianceDataHelperTest : public CompanyTest {
protected:
    // Lives and works in California, so both exported domains concern this employee. The percent
    // sign in the name is there for the log, which must show "Ana 100 Reyes".
    CPayrollEmployee employee = standin::AddElement<CPayrollEmployee>(
        "Ana 100% Reyes",
        {.type = NameType::Employee, .stateLived = StateType::CA, .stateWorked = StateType::CA});
    bool valid = false;
};

TEST_F(ComplianceDataHelperTest, ASettingIsValidOnlyWhenItsStatusIsValid) {
    VelComplianceItemSetting enrolled = Setting("ParticipationStatus", "ENROLLED");
    // The last argument decides whether a setting found invalid loses its value. This one is
    // valid, keeps everything and gets its description filled in.
    EXPECT_EQ(ComplianceDataHelper::Validate("CALSAVERS", "CA", enrolled, valid, true), S_OK);
    EXPECT_TRUE(valid);
    EXPECT_EQ(enrolled.GetValueDescription(), "Enrolled");
    EXPECT_THAT(log.Texts(), IsEmpty());

    VelComplianceItemSetting outOfSync = Setting("ParticipationStatus", "ENROLLED", kRulesVersion - 1);
    // S_OK says only that the setting could be judged; the verdict is in `valid`. An out-of-sync
    // setting is a kind of valid to the component but not to the helper.
    EXPECT_EQ(ComplianceDataHelper::Validate("CALSAVERS", "CA", outOfSync, valid, true), S_OK);
    EXPECT_FALSE(valid);
    EXPECT_EQ(outOfSync.GetValidationStatus(), Status::ValidOutOfSync);
    // The value is cleared because the last argument is true, yet the log line below still shows
    // ENROLLED, so it must be put together before the clearing.
    EXPECT_EQ(outOfSync.GetItemValue(), "");
    EXPECT_EQ(outOfSync.GetValueDescription(), "");
    EXPECT_THAT(
        log.Texts(),
        ElementsAre("Compliance Validator: Found an invalid setting:\n\tJurisdictionID: CA\n\tDomainID: "
                    "CALSAVERS\n\tItemName: ParticipationStatus\n\tItemValue: ENROLLED\n\tValidation Status: "
                    "ValidOutOfSync\n\tValidation Description: \n"));
    // An invalid setting is an ordinary finding and is logged as a trace, whereas a failed call is
    // an error.
    EXPECT_EQ(log.Lines().front().level, Util::LogLevel::Trace);
    EXPECT_EQ(log.Lines().front().event, Util::LogEvent::Diagnostic);

    VelComplianceItemSetting rate = Setting("ContributionRate", "150");
    EXPECT_EQ(ComplianceDataHelper::Validate("CALSAVERS", "CA", rate, valid, false), S_OK);
    EXPECT_FALSE(valid);
    // With false as the last argument the rejected value stays, so that it can be shown beside the
    // description of what is wrong with it.
    EXPECT_EQ(rate.GetItemValue(), "150");
    EXPECT_EQ(rate.GetValidationDescription(), "The number is out of range.");
}

TEST_F(ComplianceDataHelperTest, ListsAndGroupsAreValidWhenEachOfTheirSettingsIs) {
    std::vector<VelComplianceItemSetting> none;
    // An empty list of settings is not valid, while the empty group below is. Code that moves from
    // one overload to the other must allow for this difference.
    EXPECT_EQ(ComplianceDataHelper::Validate("CALSAVERS", "CA", none, valid, false), S_OK);
    EXPECT_FALSE(valid);

    VelComplianceItemSettingGroup empty = Group("CALSAVERS", "CA", {});
    EXPECT_EQ(ComplianceDataHelper::Validate(empty, valid, employee, false), S_OK);
    EXPECT_TRUE(valid);

    // The first setting is good and the second is not a number; one bad setting is enough to make
    // the group invalid.
    VelComplianceItemSettingGroup mixed = Group(
        "CALSAVERS", "CA", {Setting("ParticipationStatus", "OPTEDOUT"), Setting("ContributionRate", "x")});
    EXPECT_EQ(ComplianceDataHelper::Validate(mixed, valid, employee, false), S_OK);
    EXPECT_FALSE(valid);
    // The verdicts are written back into the group's own settings, which is why Validate takes a
    // group that it can change.
    EXPECT_EQ(mixed.GetComplianceItemSettingList().back().GetValidationStatus(), Status::Invalid);

    // A state where the employee neither lives nor works is none of this employee's business, but its
    // settings are still judged.
    VelComplianceItemSettingGroup elsewhere = Group("CALSAVERS", "NY", {Setting("ParticipationStatus", "x")});
    EXPECT_EQ(ComplianceDataHelper::Validate(elsewhere, valid, employee, false), S_OK);
    // The group counts as valid for this employee although its only setting is marked invalid, so
    // the flag and the statuses can disagree.
    EXPECT_TRUE(valid);
    EXPECT_EQ(elsewhere.GetComplianceItemSettingList().front().GetValidationStatus(), Status::Invalid);
}

TEST_F(ComplianceDataHelperTest, AnExportedDomainThatLacksASettingMakesTheWholeInvalid) {
    // The old entry shows that the list is replaced, not appended to.
    std::vector<Util::TString> domains{"stale"};
    EXPECT_EQ(ComplianceDataHelper::GetDomainsForExport(domains), S_OK);
    EXPECT_THAT(domains, ElementsAre("CALSAVERS", "CA-PAY-NOTICE"));

    // The notice's group is there but empty. By itself it would pass, as an empty group does; it
    // is the later check of the exported domains that finds NoticeGiven missing.
    std::vector<VelComplianceItemSettingGroup> groups = {
        Group("CALSAVERS", "CA",
              {Setting("ParticipationStatus", "ENROLLED"), Setting("ContributionRate", "5")}),
        Group("CA-PAY-NOTICE", "CA", {}),
    };
    EXPECT_EQ(ComplianceDataHelper::Validate(groups, valid, employee, false), S_OK);
    EXPECT_FALSE(valid);
    EXPECT_THAT(
        log.Texts(),
        ElementsAre("Compliance Validator: Employee Ana 100 Reyes has missing compliance settings for domain "
                    "<CA-PAY-NOTICE>, jurisdiction <CA>, StateLived <CA>, StateWorked<CA>: Name: "
                    "<NoticeGiven>\n"));

    // Supplying the one missing setting makes the same groups valid, so nothing else was wrong
    // with them.
    groups.back().SetComplianceItemSettingList({Setting("NoticeGiven", "01/02/2024")});
    EXPECT_EQ(ComplianceDataHelper::Validate(groups, valid, employee, false), S_OK);
    EXPECT_TRUE(valid);
}

// A domain for which the employee has no group at all is judged by the states where they live and work.
TEST_F(ComplianceDataHelperTest, AnExportedDomainWithoutAGroupIsMissingWhereTheEmployeeLivesOrWorks) {
    // Neither exported domain concerns this employee, so having no groups at all is valid for
    // them.
    const CPayrollEmployee elsewhere = standin::AddElement<CPayrollEmployee>(
        "Lee Park", {.type = NameType::Employee, .stateLived = StateType::NY, .stateWorked = StateType::NY});
    const VelComplianceItemSettingGroup savings = Group(
        "CALSAVERS", "CA", {Setting("ParticipationStatus", "ENROLLED"), Setting("ContributionRate", "5")});
    struct Case {
        const char* name;
        const CPayrollEmployee& employee;
        std::vector<VelComplianceItemSettingGroup> groups;
        bool valid;
    };
    const Case cases[] = {
        {"without the notice's group", employee, {savings}, false},
        {"without any group", employee, {}, false},
        {"with every group",
         employee,
         {savings, Group("CA-PAY-NOTICE", "CA", {Setting("NoticeGiven", "01/02/2024")})},
         true},
        {"of another state, without any group", elsewhere, {}, true},
    };
    // Each case is copied, which gives Validate groups that it may change although the table is
    // constant. The employee is a reference in the case and is not copied.
    for (auto [name, person, groups, expected] : cases) {
        SCOPED_TRACE(name);
        // Set to the wrong answer first, so that a call that does not write the flag fails the
        // test.
        valid = !expected;
        EXPECT_EQ(ComplianceDataHelper::Validate(groups, valid, person, false), S_OK);
        EXPECT_EQ(valid, expected);
    }
    // With no group there is no jurisdiction to name, so it is logged empty; for the empty group
    // of the test before it was <CA>.
    EXPECT_THAT(log.Texts(), testing::Contains(testing::HasSubstr("domain <CA-PAY-NOTICE>, jurisdiction <>, "
                                                                  "StateLived <CA>, StateWorked<CA>: Name: "
                                                                  "<NoticeGiven>\n")));
}

TEST_F(ComplianceDataHelperTest, ASettingOrAGroupThatCannotBeWrittenWholeIsNotJudged) {
    ComFaults faults;
    // The setting's version cannot be handed to the component. Judging it without the version
    // could give a wrong verdict, so the call returns the write's code and sets the flag to false.
    faults.Fail("put_RulesVersion", E_ACCESSDENIED);
    VelComplianceItemSetting old = Setting("ParticipationStatus", "ENROLLED", 1);
    valid = true;
    EXPECT_EQ(ComplianceDataHelper::Validate("CALSAVERS", "CA", old, valid, false), E_ACCESSDENIED);
    EXPECT_FALSE(valid);

    // Removes the first fault, so that the settings can be written again and only the jurisdiction
    // fails.
    faults.Clear();
    faults.Fail("put_JurisdictionID", E_ACCESSDENIED);
    std::vector<VelComplianceItemSettingGroup> groups = {
        Group("CALSAVERS", "CA",
              {Setting("ParticipationStatus", "ENROLLED"), Setting("ContributionRate", "5")}),
        Group("CA-PAY-NOTICE", "CA", {})};
    valid = true;
    EXPECT_EQ(ComplianceDataHelper::Validate(groups, valid, employee, false), E_ACCESSDENIED);
    EXPECT_FALSE(valid);
    // The question about missing settings is not asked, since an answer based on a group written
    // in part would mean nothing.
    EXPECT_EQ(faults.CountOf("raw_GetAnyMissingComplianceSettings"), 0);
}

TEST_F(ComplianceDataHelperTest, AFailedCheckIsNotHiddenByALaterOne) {
    // The rules know no such jurisdiction, so the first domain's check fails; the second's succeeds.
    std::vector<VelComplianceItemSettingGroup> groups = {
        Group("CALSAVERS", "XX", {}), Group("CA-PAY-NOTICE", "CA", {Setting("NoticeGiven", "01/02/2024")})};
    valid = true;
    // The first domain's code is returned although the check after it succeeded.
    EXPECT_EQ(ComplianceDataHelper::Validate(groups, valid, employee, false), E_INVALIDARG);
    EXPECT_FALSE(valid);
    // This is the only line: a check that failed is not also reported as a missing setting.
    EXPECT_THAT(
        log.Texts(),
        ElementsAre(
            "Failed when calling raw_GetAnyMissingComplianceSettings: \"The parameter is incorrect.\""));
}

TEST_F(ComplianceDataHelperTest, AListWhoseExportedDomainsCannotBeHadIsNotValid) {
    ComFaults faults;
    // The group itself is in order, but without the number of domains nobody can say whether one
    // is missing, so the list must not pass as valid.
    faults.Fail("raw_GetComplianceDomainCount", E_ACCESSDENIED);
    std::vector<VelComplianceItemSettingGroup> groups = {
        Group("CALSAVERS", "CA", {Setting("ParticipationStatus", "ENROLLED")})};
    valid = true;
    EXPECT_EQ(ComplianceDataHelper::Validate(groups, valid, employee, false), E_ACCESSDENIED);
    EXPECT_FALSE(valid);
}

TEST_F(ComplianceDataHelperTest, AValidationThatFailedIsNeverValidWhateverItsState) {
    ComFaults faults;
    faults.Fail("raw_Validate", E_ACCESSDENIED);
    // Where the employee lives, and a state that is none of his business.
    for (const char* jurisdiction : {"CA", "NY"}) {
        VelComplianceItemSettingGroup group =
            Group("CALSAVERS", jurisdiction, {Setting("ParticipationStatus", "ENROLLED")});
        // For New York a completed validation would set the flag to true whatever the settings
        // are, so a failure has to take precedence over that rule.
        valid = true;
        EXPECT_EQ(ComplianceDataHelper::Validate(group, valid, employee, false), E_ACCESSDENIED);
        EXPECT_FALSE(valid) << jurisdiction;

        // The same group now heads a list. Each jurisdiction makes two raw_Validate calls, one for
        // the group alone and one here, which gives the four counted after the loop.
        std::vector<VelComplianceItemSettingGroup> groups = {group, Group("CA-PAY-NOTICE", "CA", {})};
        valid = true;
        EXPECT_EQ(ComplianceDataHelper::Validate(groups, valid, employee, false), E_ACCESSDENIED);
        EXPECT_FALSE(valid) << jurisdiction;
    }
    // The walk ends at the failure: no later group, and no exported domain, is asked about.
    EXPECT_EQ(faults.CountOf("raw_Validate"), 4);
    EXPECT_EQ(faults.CountOf("raw_GetComplianceDomainCount"), 0);
}

/// The component lacks compliance rules from the start.
class WithoutComplianceRules : public HostTest {
protected:
    // The interface is withheld before the test body makes its first call to the helper.
    WithoutComplianceRules() { faults.Withhold<Rules::IPaymentRulesInfo5>(); }

    ComFaults faults;
    bool valid = false;
};

TEST_F(WithoutComplianceRules, NothingIsDone) {
    VelComplianceItemSetting setting = Setting("ParticipationStatus", "x");
    valid = true;
    EXPECT_EQ(ComplianceDataHelper::Validate("CALSAVERS", "CA", setting, valid, true), E_NOTIMPL);
    EXPECT_FALSE(valid);
    // The value stays although the last argument asks for clearing, because the setting was never
    // judged.
    EXPECT_EQ(setting.GetItemValue(), "x");
    std::vector<Util::TString> domains{"kept"};
    EXPECT_EQ(ComplianceDataHelper::GetDomainsForExport(domains), E_NOTIMPL);
    // The failure leaves the list as it was, whereas a successful call replaces what it holds.
    EXPECT_THAT(domains, ElementsAre("kept"));
}

TEST(ComplianceStatusNames, AreTheComponentsAndUnknownBeyond) {
    EXPECT_EQ(ComplianceDataHelper::MapValidationStatusEnum(Status::ValidOutOfSync), "ValidOutOfSync");
    EXPECT_EQ(ComplianceDataHelper::MapValidationStatusEnum(Status::Obsolete), "Obsolete");
    // 7 is no status that the helper has a name for, and it must still give a text.
    EXPECT_EQ(ComplianceDataHelper::MapValidationStatusEnum(static_cast<Status>(7)), "Unknown");
}

}  // namespace
