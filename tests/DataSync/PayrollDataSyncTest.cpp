/*
 * Drives the payroll data sync tool from its launch gate to its window, its report and the
 * `velhost repair` command. Windows are worked by a FormScript, whose callback runs while the code
 * under test has the window open; after it returns, the launching call goes on and the test checks
 * what is left. The fixture suspends the restrictions, which the gate demands, and damages one of
 * two paychecks. Notices, warnings and answers pass through `user`, and closing the tool ends the
 * suspension.
 */
#include "app/Errors.h"
#include "app/commands/Commands.h"
#include "support/PayrollTest.h"
#include "support/Process.h"
#include "support/Values.h"

#include <tamsel/diagnostics/PayrollDataSync.h>
#include <tamsel/diagnostics/PayrollDataSyncForm.h>
#include <tamsel/diagnostics/PayrollSubscriptionInfo.h>

#include <standin/company/CompanyFile.h>
#include <standin/company/EmbeddedSqlControl.h>
#include <standin/company/ExclusiveWrites.h>
#include <standin/company/Users.h>
#include <standin/forms/AppMessages.h>
#include <standin/forms/FormScript.h>
#include <standin/payroll/Restrictions.h>
#include <standin/payroll/Subscription.h>
#include <velquin/forms/FormWin.h>
#include <velquin/payroll/Restrictions.h>
#include <velquin/payroll/ServiceRecord.h>

#include <SQLiteCpp/Exception.h>

#include <filesystem>

using PayrollDataSync::PayrollSubscriptionInfo;
using standin::FormDriver;
using standin::FormScript;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr FormObjId kStatus = PayrollDataSync::PayrollDataSyncForm::kStatus;
constexpr FormObjId kFixButton = PayrollDataSync::PayrollDataSyncForm::kFixButton;
constexpr FormObjId kOptionField = PayrollDataSync::PayrollDataSyncForm::kOptionField;

/// A paycheck whose second line no longer hangs on its first, in a company whose restrictions support staff
/// have suspended.
class DataSyncTool : public PayrollTest {
protected:
    DataSyncTool() {
        // Two equal paychecks on different dates, of which just the earlier is cut. A correct fix
        // therefore leaves one, and both net amounts are 1000 - 110 = 890.
        RecordPaycheck("2024-05-17"_date, {{salary, "1000"_usd}, {withholding, "-110"_usd}});
        RecordPaycheck("2024-05-31"_date, {{salary, "1000"_usd}, {withholding, "-110"_usd}});
        Sql("UPDATE es_paycheck_lineitem SET next_target_id = NULL WHERE is_source_bool = 1 AND "
            "transaction_date = '2024-05-17'");
        standin::SuspendRestrictions();
    }

    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        // Without a backup the folder may not exist, and iterating over a missing folder would
        // throw. The names come in no fixed order.
        if (std::filesystem::exists(home.Path("backups")))
            for (const auto& entry : std::filesystem::directory_iterator(home.Path("backups")))
                names.push_back(entry.path().filename());
        return names;
    }

    // Reads the headers' ids alone, so it shows whether a paycheck was removed, but not whether
    // its lines were altered.
    std::vector<std::string> Paychecks() const {
        return Sql("SELECT transaction_id, target_id FROM es_paycheck_header ORDER BY 1");
    }
};

TEST_F(DataSyncTool, TheGateNeedsTheRestrictionsSuspendedAndSaysNothingElse) {
    // Undoes the suspension made by the constructor. The gate must then refuse without a word to
    // the user and without a backup.
    PSRestrictionsPasswordManager::Unsuspend();

    EXPECT_FALSE(CanLaunchPayrollDataSyncTool());
    EXPECT_THAT(user.notices, IsEmpty());
    EXPECT_THAT(user.warnings, IsEmpty());
    EXPECT_THAT(Backups(), IsEmpty());
}

TEST_F(DataSyncTool, TheGateNeedsTheAdministrator) {
    // The new user is not the administrator, so logging in as that user is enough to be refused,
    // even with the restrictions suspended.
    velhost::Require(standin::AddUser("Clerk"));
    velhost::Require(standin::LogIn("Clerk"));

    EXPECT_FALSE(CanLaunchPayrollDataSyncTool());
    EXPECT_THAT(user.notices, ElementsAre("Only the administrator can do this."));
    EXPECT_THAT(Backups(), IsEmpty());
}

TEST_F(DataSyncTool, TheGateNeedsSingleUserMode) {
    Sql("UPDATE preferences SET is_multi_user = 1");

    EXPECT_FALSE(CanLaunchPayrollDataSyncTool());
    EXPECT_THAT(user.warnings,
                ElementsAre(StartsWith("The payroll data sync tool works only while one user")));
    EXPECT_THAT(Backups(), IsEmpty());
}

TEST_F(DataSyncTool, AnOpenWindowIsClosedOnlyWhenTheUserAgrees) {
    // The refusal goes first, because a backup from the agreeing pass would still be in the folder
    // and spoil the check that refusing makes none.
    for (const bool agrees : {false, true}) {
        user.answers = {agrees};
        bool allowed = false;
        // The gate is called from inside the callback, so that a window is open while it runs.
        // FormWinCreate below is what opens it.
        const FormScript script([&](const FormDriver& window) {
            allowed = CanLaunchPayrollDataSyncTool();
            EXPECT_EQ(window.IsOpen(), !agrees);
        });
        FormWinCreate(GetVelPInstance(), 11507, nullptr);

        EXPECT_EQ(allowed, agrees);
        EXPECT_EQ(Backups().empty(), !agrees);
    }
}

TEST_F(DataSyncTool, ThePassedGateLeavesABackupThatOpensAsTheCompany) {
    ASSERT_TRUE(CanLaunchPayrollDataSyncTool());

    EXPECT_THAT(user.notices, ElementsAre(StartsWith("The company will now be backed up"),
                                          StartsWith("The company was backed up to")));
    // The folder is expected to hold the company's backup and its audit trail. The condition
    // counts as an index: if the first name is the audit trail it is 1 and picks the other,
    // otherwise it is 0.
    const std::string backup = home.Path("backups/" + Backups().at(Backups()[0].ends_with("audit-trail.db")));
    EXPECT_EQ(RunSql(backup, "SELECT count(*) FROM es_paycheck_lineitem"),
              Sql("SELECT count(*) FROM es_paycheck_lineitem"));
}

TEST_F(DataSyncTool, FindThenFixListsTheTransactionsAndShowsTheReportOnceClosed) {
    const auto before = Paychecks();
    const FormScript script([&](const FormDriver& window) {
        EXPECT_THAT(window.Tabs(), testing::SizeIs(2));
        window.SelectTab("Damaged");
        // Fix stays disabled until a find has listed something, and is disabled again after the
        // removal.
        EXPECT_FALSE(window.IsEnabled(kFixButton));
        EXPECT_EQ(window.Object(kOptionField).kind, standin::ObjectKind::Choice);
        EXPECT_FALSE(window.IsVisible(kOptionField));
        window.Click("Find");
        EXPECT_EQ(window.Text(kStatus), "These transactions are damaged. Fix removes them.");
        EXPECT_THAT(window.List().RowTexts(0),
                    ElementsAre("Paycheck", "Ada Moss", "To Print", "2024-05-17", "890.00000", "DAMAGED"));
        // Finding must not remove anything, so the headers are compared before Fix is pressed.
        EXPECT_EQ(Paychecks(), before);

        window.Click("Fix");
        EXPECT_THAT(window.List().ColumnTexts(5), ElementsAre("DELETED"));
        EXPECT_FALSE(window.IsEnabled(kFixButton));
        EXPECT_THAT(user.notices, Contains(StartsWith("The damaged transactions were removed.")));
        // The report is shown on closing, so no notice about the browser may appear while the
        // window is still open.
        EXPECT_THAT(user.notices, Not(Contains(HasSubstr("browser"))));
        window.Click(kCancelButton);
    });
    LaunchPayrollDataSyncTool();

    EXPECT_EQ(script.WindowCount(), 1);
    // The undamaged paycheck is the one left.
    EXPECT_THAT(Paychecks(), testing::SizeIs(1));
    EXPECT_THAT(user.notices, Contains(HasSubstr("browser")));
    EXPECT_TRUE(home.Has("reports/Paychecks_Removed.txt"));
    EXPECT_FALSE(PSRestrictionsPasswordManager::IsSuspended());
}

TEST_F(DataSyncTool, TheQueuedMessageOpensTheToolOnceTheGateIsPassed) {
    for (const bool suspended : {false, true}) {
        if (suspended)
            standin::SuspendRestrictions();
        else
            PSRestrictionsPasswordManager::Unsuspend();
        const FormScript script([](const FormDriver& window) { window.SelectTab("Damaged"); });
        // Creating the message is enough to queue it. The gate is tried, and the window opened,
        // only when the messages are processed.
        new DelayedPayrollSyncTool;
        standin::ProcessAppMessages();
        EXPECT_EQ(script.WindowCount(), suspended ? 1 : 0);
    }
}

TEST_F(DataSyncTool, FindingNothingLeavesFixDisabledAndClosingShowsNoReport) {
    // The header stays, but without lines there is none that could be an orphan, so the find comes
    // back empty.
    Sql("DELETE FROM es_paycheck_lineitem WHERE transaction_date = '2024-05-17'");
    const FormScript script([&](const FormDriver& window) {
        window.SelectTab("Damaged");
        window.Click("Find");
        EXPECT_EQ(window.Text(kStatus), "No damaged transactions were found.");
        EXPECT_TRUE(window.List().rows.empty());
        EXPECT_FALSE(window.IsEnabled(kFixButton));
    });
    LaunchPayrollDataSyncTool();

    EXPECT_THAT(user.notices, IsEmpty());
    // No fix ran, so there is no report to show, and closing the tool logs this without troubling
    // the user.
    EXPECT_THAT(log.Texts(), Contains(StartsWith("Failed to show the deleted transactions report")));
}

TEST_F(DataSyncTool, TheUserIsToldWhenTheReportCouldNotBeWritten) {
    // A directory in the report's place lets the removal succeed and the writing fail. The user
    // must hear of it in a warning that names the file.
    std::filesystem::create_directories(home.Path("reports/Paychecks_Removed.txt"));
    const FormScript script([&](const FormDriver& window) {
        window.SelectTab("Damaged");
        window.Click("Find");
        window.Click("Fix");
        EXPECT_THAT(window.List().ColumnTexts(5), ElementsAre("DELETED"));
    });
    LaunchPayrollDataSyncTool();

    EXPECT_THAT(user.warnings, ElementsAre(AllOf(StartsWith("The damaged transactions were removed, but"),
                                                 HasSubstr("Paychecks_Removed.txt"))));
    EXPECT_THAT(user.notices, Not(Contains(HasSubstr("browser"))));
}

TEST_F(DataSyncTool, ASecondFixWithoutItsReportShowsNotTheFirstOnesReport) {
    const FormScript script([&](const FormDriver& window) {
        window.SelectTab("Damaged");
        window.Click("Find");
        window.Click("Fix");
        ASSERT_TRUE(home.Has("reports/Paychecks_Removed.txt"));

        // Cuts the one paycheck that is left, so that the second fix has something to remove.
        Sql("UPDATE es_paycheck_lineitem SET next_target_id = NULL WHERE is_source_bool = 1");
        // The first report gives way to a directory of the same name, which makes the second
        // writing fail.
        std::filesystem::remove(home.Path("reports/Paychecks_Removed.txt"));
        std::filesystem::create_directories(home.Path("reports/Paychecks_Removed.txt"));
        window.Click("Find");
        window.Click("Fix");
        EXPECT_THAT(window.List().ColumnTexts(5), ElementsAre("DELETED"));
    });
    LaunchPayrollDataSyncTool();

    EXPECT_THAT(user.warnings, ElementsAre(StartsWith("The damaged transactions were removed, but")));
    // The first fix did write its report. The tool must not go by that when it closes, as the
    // report would not cover the last removal.
    EXPECT_THAT(user.notices, Not(Contains(HasSubstr("browser"))));
}

TEST_F(DataSyncTool, AFailedFindChangesNothingOnTheTab) {
    // Without this table the search cannot run. The tab must keep its status text and leave Fix
    // disabled, and the failure goes to the log.
    Sql("DROP TABLE es_liability_payment_header");
    const FormScript script([&](const FormDriver& window) {
        window.SelectTab("Damaged");
        const std::string before = window.Text(kStatus);
        window.Click("Find");
        EXPECT_EQ(window.Text(kStatus), before);
        EXPECT_FALSE(window.IsEnabled(kFixButton));
    });
    LaunchPayrollDataSyncTool();
    EXPECT_THAT(log.Texts(), Contains("DBFindBadTransactionsInFile failed"));
}

TEST_F(DataSyncTool, TheInformationTabShowsTheServiceKeyMasked) {
    velhost::Require(standin::SaveSubscription(standin::PaidSubscription()));
    const Util::TString key = CachedClassicServiceRecord()->GetEsServiceKey();
    // The lengths below subtract 4, so a shorter key would wrap around. A key of ten characters is
    // shown as six asterisks and its last four characters.
    ASSERT_GT(key.Length(), 4);
    const FormScript script([&](const FormDriver& window) {
        EXPECT_EQ(window.Text(215),
                  std::string(key.Length() - 4, '*') + std::string(key.View().substr(key.Length() - 4)));
        EXPECT_EQ(window.Text(214), "SUBS");
    });
    LaunchPayrollDataSyncTool();

    EXPECT_THAT(log.Texts(), Contains("PAYROLL DATA SYNC DUMP - BEGIN"));
    // The dump is logged when the tool opens, and the full key must not be in any line of it.
    EXPECT_THAT(log.Texts(), Each(Not(HasSubstr(key.c_str()))));
}

TEST_F(CompanyTest, SubscriptionInfoPadsCountersAndMasksTheIdsItLogs) {
    Sql("UPDATE preferences SET local_next_employee_id = 42, local_next_paycheck_id = 123456, sync_token = "
        "'ABCDEF7890'");
    const PayrollSubscriptionInfo info;

    // Counters are padded with zeros to five digits: 42 becomes "00042", while 123456 is already
    // longer and is not cut.
    EXPECT_EQ(info.m_localNextEmployeeId, "00042");
    EXPECT_EQ(info.m_localNextPaycheckId, "123456");
    EXPECT_EQ(info.m_subscriptionStatus, "");
    info.dump();
    // Ten characters keep the last four behind six asterisks. A value of just four characters is
    // hidden whole, as its last four would be all of it.
    EXPECT_THAT(log.Texts(), Contains("Sync Token No: ******7890"));
    EXPECT_THAT(log.Texts(), Contains("Subscription Status: "));
    EXPECT_EQ(PayrollSubscriptionInfo::Masked("1234"), "****");
    EXPECT_EQ(PayrollSubscriptionInfo::Masked(""), "");
}

TEST_F(DataSyncTool, VelhostRepairListsAndFixRemovesOnlyWhenConfirmed) {
    // The command runs as a process of its own and opens the file itself, so this process lets go
    // of it first.
    standin::CloseCompanyFile();
    const auto before = Paychecks();

    const ProcessResult listed = RunVelhost(home, {"repair"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_THAT(listed.out, HasSubstr("Ada Moss"));
    EXPECT_EQ(Paychecks(), before);

    // Without --yes the removal is not confirmed. The command must fail and leave the paychecks
    // alone.
    EXPECT_EQ(RunVelhost(home, {"repair", "--fix"}).exitCode, 1);
    EXPECT_EQ(Paychecks(), before);

    const ProcessResult fixed = RunVelhost(home, {"--yes", "repair", "--fix"});
    EXPECT_EQ(fixed.exitCode, 0) << fixed.err;
    EXPECT_THAT(fixed.out, HasSubstr("DELETED"));
    EXPECT_THAT(Paychecks(), testing::SizeIs(1));

    // A search that cannot run must end in a failing exit code, not in an empty list.
    Sql("DROP TABLE es_liability_payment_header");
    EXPECT_EQ(RunVelhost(home, {"repair"}).exitCode, 1);
}

TEST_F(DataSyncTool, VelhostRepairThatCannotBackUpSaysSoAndChangesNothing) {
    standin::CloseCompanyFile();
    const auto before = Paychecks();
    // A plain file where the backup folder belongs makes the backup fail, and without a backup the
    // tool must not open.
    home.Write("backups", "");

    const ProcessResult refused = RunVelhost(home, {"--yes", "repair", "--fix"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.err, HasSubstr("could not be backed up"));
    EXPECT_THAT(refused.err, HasSubstr("velhost: the data sync tool did not open"));
    EXPECT_EQ(Paychecks(), before);
}

TEST_F(DataSyncTool, VelhostRepairOpensTheToolOnceTheWorkInHandIsDone) {
    // A queued message that notes whether the restrictions are suspended when its turn comes. It
    // keeps a reference to the caller's optional, which stays empty if the message is never
    // processed.
    struct Earlier final : AppMsg {
        void ProcessMsg() override { suspendedMeanwhile = PSRestrictionsPasswordManager::IsSuspended(); }
        std::optional<bool>& suspendedMeanwhile;
        explicit Earlier(std::optional<bool>& seen) : suspendedMeanwhile(seen) {}
    };
    std::optional<bool> suspendedWhenEarlierRan;
    // Queued before the command runs, so it stands ahead of the tool's own message.
    new Earlier(suspendedWhenEarlierRan);

    velhost::RepairCommand().run(host, velhost::Arguments());

    // It ran before the tool, which ends the suspension as it closes.
    EXPECT_EQ(suspendedWhenEarlierRan, true);
    EXPECT_FALSE(PSRestrictionsPasswordManager::IsSuspended());
}

TEST_F(DataSyncTool, VelhostRepairFailsWhenTheFixFails) {
    // The search passes and the removal fails at its first DELETE, so this reaches the failure of
    // the fix itself.
    standin::SetEmbeddedSqlGate([](std::string_view step) { return !step.starts_with("DELETE FROM"); });
    const auto before = Paychecks();
    // Answers yes to the question, so that the command gets as far as the fix.
    user.answers = {true};
    velhost::Arguments arguments;
    arguments.Set("--fix", {"yes"});

    EXPECT_THROW(velhost::RepairCommand().run(host, arguments), velhost::Failure);
    standin::SetEmbeddedSqlGate({});
    EXPECT_EQ(Paychecks(), before);
}

TEST_F(DataSyncTool, VelhostRepairRefusedByTheGateLeavesTheRestrictionsInForce) {
    Sql("UPDATE preferences SET is_multi_user = 1");

    EXPECT_THROW(velhost::RepairCommand().run(host, velhost::Arguments()), velhost::Failure);
    // The tool never opened, so no closing window could end the suspension. The command has to do
    // so itself when the gate refuses.
    EXPECT_FALSE(PSRestrictionsPasswordManager::IsSuspended());
    EXPECT_THAT(user.notices, ElementsAre("Velquin would open its support password prompt."));
    EXPECT_THAT(Backups(), IsEmpty());
}

}  // namespace

namespace {

// The removal is done, but not the record of it that the user is promised.
TEST_F(DataSyncTool, VelhostRepairFailsWhenTheReportOfTheFixCannotBeWritten) {
    std::filesystem::create_directories(home.Path("reports/Paychecks_Removed.txt"));
    user.answers = {true};
    velhost::Arguments arguments;
    arguments.Set("--fix", {"yes"});

    EXPECT_THROW(velhost::RepairCommand().run(host, arguments), velhost::Failure);
    // The command fails although the paycheck is gone: a missing report does not undo the removal.
    EXPECT_THAT(Paychecks(), testing::SizeIs(1));
    EXPECT_THAT(user.warnings, ElementsAre(StartsWith("The damaged transactions were removed, but")));
}

// An employee id that cannot be read: the record is the paycheck's, and the user hears that it is not whole.
TEST_F(DataSyncTool, AFailedLookupIsToldAndTheRecordKeepsItsKind) {
    // SQLite can hold text in a column meant for numbers. The lookup of the employee then fails,
    // which leaves the name empty and the type "Paycheck" as before.
    Sql("UPDATE es_paycheck_header SET employee_id = 'abc' WHERE transaction_date = '2024-05-17'");
    const FormScript script([&](const FormDriver& window) {
        window.SelectTab("Damaged");
        window.Click("Find");
        EXPECT_THAT(window.List().ColumnTexts(0), ElementsAre("Paycheck"));
        EXPECT_THAT(window.List().ColumnTexts(1), ElementsAre(""));
    });
    LaunchPayrollDataSyncTool();

    EXPECT_THAT(user.warnings,
                ElementsAre(StartsWith("1 of the damaged transactions could not be read whole")));
}

}  // namespace

namespace {

// As `velhost repair --fix` holds the file from before its backup to the end of the removal.
TEST_F(DataSyncTool, WhileTheRemovalHoldsTheFileNoOtherUserWrites) {
    standin::ExclusiveWrites alone;
    // Shows that the hold is in force before the tool starts, since a write from another
    // connection is refused.
    EXPECT_THROW(Sql("INSERT INTO class (name) VALUES ('Other user')"), SQLite::Exception);
    const FormScript script([&](const FormDriver& window) {
        window.SelectTab("Damaged");
        window.Click("Find");
        window.Click("Fix");
        EXPECT_THAT(window.List().ColumnTexts(5), ElementsAre("DELETED"));
    });
    LaunchPayrollDataSyncTool();

    // The removal's commit is on the disk, and ends the hold.
    EXPECT_THAT(Paychecks(), testing::SizeIs(1));
    // The same insert now succeeds while `alone` still exists, so it was the removal's commit that
    // let go of the file.
    Sql("INSERT INTO class (name) VALUES ('Other user')");
    // Comes after the hold has already ended, and must not throw then.
    alone.Commit();
}

}  // namespace
