// Users who pay, and syncs that send, at the same time: each run claims only what it did itself, and the
// file-and-pay service never gets one check twice.

#include "faults/FaultRuns.h"
#include "support/CompanyTest.h"
#include "support/Process.h"
#include "support/ProjectPaths.h"
#include "support/WriteFaults.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>

using testing::Each;
using testing::Eq;
using testing::HasSubstr;

namespace {

constexpr const char* kUsers[] = {"Admin", "Bo", "Cy", "Di"};
/// Each round is a new race; before the sends were claimed, about one in four sent a check twice.
constexpr int kRounds = 8;

class PayAtOnce : public testing::Test {
protected:
    PayAtOnce() {
        // Also for the runs with a fault, which have this process's environment.
        for (const auto& [variable, value] : kGatewayCredentials) setenv(variable, value, 1);
        EXPECT_EQ(Run(made, {"new", "--employees", "1", "--years", "1"})->Wait().exitCode, 0);
        RunSql(made.Path("company.db"),
               "INSERT INTO user (name, is_accountant) VALUES ('Bo', 0), ('Cy', 0), "
               "('Di', 0)");
        sampleLast = RunSql(made.Path("company.db"), "SELECT last_id FROM es_id_sequence").at(0);
    }

    /// On a day on which every kind of payment is owed, confirming every question.
    static std::unique_ptr<Process> Run(const TempFolder& home, std::vector<std::string> words) {
        words.insert(words.begin(), {VelhostPath(), "--home", home.Path(), "--today", "2024-03-28", "--yes"});
        return std::make_unique<Process>(words, "", GatewayCredentials());
    }

    /// The rows of the scheduled liabilities, counted from 1, that are paid this way.
    std::vector<std::string> RowsPaidBy(const std::string& method) const {
        std::istringstream lines(Run(made, {"--csv", "show", "liabilities"})->Wait().out);
        std::vector<std::string> rows;
        std::string line;
        std::getline(lines, line);
        for (int row = 1; std::getline(lines, line); ++row)
            if (line.find("," + method + ",") != std::string::npos) rows.push_back(std::to_string(row));
        return rows;
    }

    /// The e-payments recorded since the sample was made, and how often the service answered each: the
    /// answers under its own submission id.
    std::vector<std::string> TimesSent(const TempFolder& home) const {
        std::vector<std::string> times;
        for (const std::string& submission : RunSql(
                 home.Path("company.db"),
                 "SELECT coalesce((SELECT submission_id FROM efile_submission s WHERE s.transaction_id = "
                 "h.transaction_id), '') FROM es_liability_payment_header h WHERE is_epayment_bool = 1 AND "
                 "transaction_id > " +
                     sampleLast)) {
            // A run may have stopped before the service made its store.
            const bool asked = !submission.empty() && home.Has("company.db.gateway") &&
                               RunSql(home.Path("company.db.gateway"),
                                      "SELECT count(*) FROM sqlite_master WHERE name = 'answer'")
                                       .at(0) == "1";
            times.push_back(
                asked ? RunSql(home.Path("company.db.gateway"),
                               "SELECT count(*) FROM answer WHERE transaction_id = '" + submission + "'")
                            .at(0)
                      : "0");
        }
        return times;
    }

    /// The folder's company is replaced after one of its e-payments was answered: by a backup from before the
    /// payment, or by a company made anew. Its next check has the record number of the one that was paid, and
    /// the service's store holds that one's answer.
    void Replace(bool byBackup) {
        const std::string backup = made.Path("backup.db");
        std::filesystem::copy_file(made.Path("company.db"), backup);
        ASSERT_EQ(Run(made, {"pay", RowsPaidBy("E-pay").at(0)})->Wait().exitCode, 0);
        std::filesystem::remove(made.Path("company.db"));
        if (byBackup) {
            std::filesystem::rename(backup, made.Path("company.db"));
        } else {
            std::filesystem::remove(backup);
            ASSERT_EQ(Run(made, {"new", "--employees", "1", "--years", "1"})->Wait().exitCode, 0);
            RunSql(made.Path("company.db"),
                   "INSERT INTO user (name, is_accountant) VALUES ('Bo', 0), ('Cy', 0), "
                   "('Di', 0)");
        }
        ASSERT_EQ(RunSql(made.Path("company.db"), "SELECT last_id FROM es_id_sequence").at(0), sampleLast);
    }

    /// No answer on a check recorded since the sample was made is one that the service gave about another.
    void ExpectEachAnswerOnItsOwnCheck(const TempFolder& home) const {
        EXPECT_THAT(RunSql(home.Path("company.db"),
                           "SELECT count(*) FROM efile_history h WHERE h.transaction_id > " + sampleLast +
                               " AND reference IS NOT (SELECT submission_id FROM efile_submission s WHERE "
                               "s.transaction_id = h.transaction_id)"),
                    testing::ElementsAre("0"));
    }

    /// Each user runs velhost on its own copy of the start, all at once.
    void PayTogether(const std::vector<std::vector<std::string>>& payments) const {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const auto home = CopyOf(made);
            std::vector<std::unique_ptr<Process>> runs;
            for (std::size_t user = 0; user < payments.size(); ++user) {
                std::vector<std::string> words = {"--user", kUsers[user], "pay"};
                words.insert(words.end(), payments[user].begin(), payments[user].end());
                runs.push_back(Run(*home, words));
            }
            // A row that another user paid first is no longer on the list, and its number may name another.
            int done = 0;
            std::size_t told = 0;
            for (const auto& run : runs) {
                const ProcessResult result = run->Wait();
                const std::size_t ownTold = CountOf(result.err, "E-payment of ");
                told += ownTold;
                if (result.exitCode == 0) {
                    ++done;
                } else {
                    // With the credentials given, a run that fails recorded nothing, and has nothing to tell.
                    EXPECT_EQ(ownTold, 0U) << result.err;
                    EXPECT_THAT(result.err, HasSubstr("velhost: ")) << result.err;
                }
            }
            // Each check went to the service once, and was told of by the run that recorded it.
            const std::vector<std::string> times = TimesSent(*home);
            EXPECT_THAT(times, Each(Eq("1")));
            EXPECT_EQ(times.size(), told);
            EXPECT_EQ(RunSql(home->Path("company.db"),
                             "SELECT count(*) FROM es_liability_payment_header WHERE transaction_id > " +
                                 sampleLast)
                          .at(0),
                      std::to_string(done));
            EXPECT_GE(times.size(), 1U);
            ExpectEachAnswerOnItsOwnCheck(*home);
        }
    }

    void SyncsSendOnce() const;

    static std::size_t CountOf(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    TempFolder made;
    /// The last id that the sample company drew.
    std::string sampleLast;
};

TEST_F(PayAtOnce, FourUsersPayOneEPayment) {
    const std::string row = RowsPaidBy("E-pay").at(0);
    PayTogether({{row}, {row}, {row}, {row}});
}

TEST_F(PayAtOnce, TwoUsersPayTwoEPayments) {
    const std::vector<std::string> rows = RowsPaidBy("E-pay");
    ASSERT_GE(rows.size(), 2U);
    PayTogether({{rows[0]}, {rows[1]}});
}

TEST_F(PayAtOnce, UsersPayInAFolderWhoseCompanyWasRestoredOrMadeAnew) {
    for (const bool byBackup : {true, false}) {
        SCOPED_TRACE(byBackup ? "restored" : "made anew");
        Replace(byBackup);
        const std::string row = RowsPaidBy("E-pay").at(0);
        PayTogether({{row}, {row}});
    }
}

void PayAtOnce::SyncsSendOnce() const {
    const std::string row = RowsPaidBy("E-pay").at(0);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Stopped once its check is recorded, before the service has it.
        const auto home = CopyOf(made);
        std::vector<std::string> pay = {"--today", "2024-03-28", "--yes", "pay", row};
        RunVelhostWithFault(*home, {home->Path("company.db.gateway")}, {WriteFault::Kind::Kill, 1}, pay);
        ASSERT_THAT(TimesSent(*home), testing::ElementsAre("0"));

        const auto first = Run(*home, {"open", "velw:fileandpay_sync"});
        const auto second = Run(*home, {"open", "velw:fileandpay_sync"});
        for (Process* sync : {first.get(), second.get()}) {
            const ProcessResult result = sync->Wait();
            EXPECT_EQ(result.exitCode, 0) << result.err;
        }
        EXPECT_THAT(TimesSent(*home), testing::ElementsAre("1"));
        ExpectEachAnswerOnItsOwnCheck(*home);
    }
}

TEST_F(PayAtOnce, SyncsSendAWaitingEPaymentOnce) { SyncsSendOnce(); }

TEST_F(PayAtOnce, SyncsSendAWaitingEPaymentOnceInAFolderWhoseCompanyWasRestoredOrMadeAnew) {
    for (const bool byBackup : {true, false}) {
        SCOPED_TRACE(byBackup ? "restored" : "made anew");
        Replace(byBackup);
        SyncsSendOnce();
    }
}

TEST_F(PayAtOnce, APaymentWithItsFormAndSyncsAtOnceListTheFormOnce) {
    const std::string row = RowsPaidBy("E-pay/file").at(0);
    const std::string sampleForms =
        RunSql(made.Path("company.db"), "SELECT max(tax_form_id) FROM payroll_tax_form").at(0);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto home = CopyOf(made);
        const auto pay = Run(*home, {"pay", row});
        // Syncs one after another while the payment runs, so that one of them may come between the service's
        // answer and the payment's keeping of it.
        std::vector<std::unique_ptr<Process>> syncs;
        for (int sync = 0; sync < 8; ++sync) {
            syncs.push_back(Run(*home, {"open", "velw:fileandpay_sync"}));
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        EXPECT_EQ(pay->Wait().exitCode, 0);
        for (const auto& sync : syncs) EXPECT_EQ(sync->Wait().exitCode, 0);
        EXPECT_THAT(RunSql(home->Path("company.db"),
                           "SELECT count(*) FROM payroll_tax_form WHERE tax_form_id > " + sampleForms +
                               "; SELECT count(*) FROM efile_history WHERE transaction_id > " + sampleLast),
                    testing::ElementsAre("1", "1"));
    }
}

TEST_F(PayAtOnce, SyncsThatKeepTheSameAnswerAtOnceKeepItOnce) {
    // The payment and its form were answered, but the run stopped before it kept the answer.
    const std::string sampleForms =
        RunSql(made.Path("company.db"), "SELECT max(tax_form_id) FROM payroll_tax_form").at(0);
    ASSERT_EQ(Run(made, {"pay", RowsPaidBy("E-pay/file").at(0)})->Wait().exitCode, 0);
    RunSql(made.Path("company.db"), "DELETE FROM efile_history WHERE transaction_id > " + sampleLast +
                                        "; DELETE FROM payroll_tax_form WHERE tax_form_id > " + sampleForms +
                                        "; UPDATE preferences SET sync_token = ''");

    // Both syncs read that the answer is not kept, and then wait to write while another user writes.
    std::vector<std::unique_ptr<Process>> syncs;
    {
        const HeldWriteLock otherUser(made.Path("company.db"));
        for (int sync = 0; sync < 2; ++sync) syncs.push_back(Run(made, {"open", "velw:fileandpay_sync"}));
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    for (const auto& sync : syncs) EXPECT_EQ(sync->Wait().exitCode, 0);
    EXPECT_THAT(RunSql(made.Path("company.db"),
                       "SELECT count(*) FROM payroll_tax_form WHERE tax_form_id > " + sampleForms +
                           "; SELECT count(*) FROM efile_history WHERE transaction_id > " + sampleLast),
                testing::ElementsAre("1", "1"));
}

}  // namespace
