// `velhost repair --fix` killed at the writes of the company file, its backup and its report, or with those
// writes failing: the repair is in the file whole or not at all, a failure says so, and a later run finishes
// it.

#include "faults/FaultRuns.h"
#include "support/CompanyTest.h"
#include "support/WriteFaults.h"

#include <gmock/gmock.h>

#include <csignal>

using testing::AnyOf;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = WriteFault::Kind;

namespace {

/// The oldest paycheck, a direct deposit, and the newest liability check paid by check lose the link from
/// their first line to the second, and the newest paycheck loses its header.
constexpr const char* kDamage = R"(
UPDATE es_paycheck_lineitem SET next_target_id = NULL WHERE is_source_bool = 1 AND transaction_id =
    (SELECT min(transaction_id) FROM es_paycheck_header);
UPDATE es_liability_payment_lineitem SET next_target_id = NULL WHERE is_source_bool = 1 AND transaction_id =
    (SELECT max(transaction_id) FROM es_liability_payment_header WHERE is_epayment_bool = 0);
DELETE FROM es_paycheck_header WHERE transaction_id = (SELECT max(transaction_id) FROM es_paycheck_header);
)";

/// The rows that a repair reads or changes.
constexpr const char* kRows = R"(
SELECT 'paycheck', * FROM es_paycheck_header;
SELECT 'paycheck line', * FROM es_paycheck_lineitem;
SELECT 'liability check', * FROM es_liability_payment_header;
SELECT 'liability check line', * FROM es_liability_payment_lineitem;
SELECT 'direct deposit', * FROM es_direct_deposit;
SELECT 'e-file answer', * FROM efile_history;
)";

constexpr const char* kReport = "reports/Paychecks_Removed.txt";

/// A point takes two runs of under half a second in the sanitizer build. TAMSEL_FAULT_POINTS=all tries them
/// all.
constexpr long kMostPoints = 4;

class RepairUnderFaults : public testing::Test {
protected:
    RepairUnderFaults() {
        Velhost(made, {"new", "--employees", "1", "--years", "1"});
        RunSql(made.Path("company.db"), kDamage);
        before = Rows(made);
        const auto clean = CopyOf(made);
        const ProcessResult fixed = Velhost(*clean, {"repair", "--fix"});
        EXPECT_EQ(fixed.exitCode, 0) << fixed.err;
        repaired = Rows(*clean);
        report = clean->Read(kReport);
        EXPECT_NE(repaired, before);
        EXPECT_THAT(Flaws(clean->Path("company.db")), IsEmpty());
        EXPECT_THAT(report, HasSubstr("Paycheck"));
    }

    static std::vector<std::string> Arguments(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--today", "2024-03-28", "--yes"});
        return arguments;
    }
    static ProcessResult Velhost(const TempFolder& home, std::vector<std::string> arguments) {
        return RunVelhost(home, Arguments(std::move(arguments)));
    }
    static std::vector<std::string> Rows(const TempFolder& home) {
        return RunSql(home.Path("company.db"), kRows);
    }

    /// Repairs the company with the fault at each of the points spread over the calls that write to `file` of
    /// the start-up folder.
    void Sweep(const std::string& file, Kind kind) const {
        const std::vector<std::string> fix = Arguments({"repair", "--fix"});
        const auto clean = CopyOf(made);
        const long calls = CountVelhostWrites(*clean, {clean->Path(file)}, fix);
        ASSERT_GT(calls, 0);

        for (const long call : Spread(calls, MostPoints(kMostPoints))) {
            const WriteFault fault{kind, call};
            SCOPED_TRACE(Describe(fault) + " of " + std::to_string(calls) + " to " + file);
            const auto home = CopyOf(made);

            const ProcessResult run = RunVelhostWithFault(*home, {home->Path(file)}, fault, fix);

            EXPECT_THAT(RunSql(home->Path("company.db"), "PRAGMA integrity_check"),
                        testing::ElementsAre("ok"));
            const std::vector<std::string> rows = Rows(*home);
            EXPECT_THAT(rows, AnyOf(Eq(before), Eq(repaired)));
            // No transaction is shown as removed that is still there.
            if (run.out.find("DELETED") != std::string::npos) {
                EXPECT_EQ(rows, repaired) << run.out;
            }
            if (kind == Kind::Kill) {
                EXPECT_EQ(run.exitCode, 128 + SIGKILL);
            } else if (run.exitCode == 0) {
                EXPECT_EQ(rows, repaired) << run.err;
            } else {
                EXPECT_THAT(run.err, HasSubstr("velhost: "));
            }
            // A report that is there tells of this repair, whole.
            if (home->Has(kReport)) {
                EXPECT_EQ(home->Read(kReport), report);
            }

            const ProcessResult again = Velhost(*home, {"repair", "--fix"});
            EXPECT_EQ(again.exitCode, 0) << again.err;
            EXPECT_EQ(Rows(*home), repaired);
        }
    }

    TempFolder made;
    std::vector<std::string> before;
    std::vector<std::string> repaired;
    std::string report;
};

TEST_F(RepairUnderFaults, KilledOrFailingAtAnyWriteOfTheCompany) {
    for (const Kind kind : {Kind::Kill, Kind::Fail, Kind::DiskFull}) Sweep("company.db", kind);
}

TEST_F(RepairUnderFaults, KilledOrFailingWhileBackingUpOrReporting) {
    Sweep("backups/", Kind::DiskFull);
    Sweep("reports/", Kind::Kill);
    Sweep("reports/", Kind::DiskFull);
}

}  // namespace
