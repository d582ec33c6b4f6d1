// velhost on a company file that was damaged by hand: what cannot be read, or reads as what the file cannot
// hold, fails the command in one line that names it, and nothing is written or shown as if it were whole.

#include "support/CompanyTest.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::AllOf;
using testing::HasSubstr;

namespace {

struct Damage {
    const char* change;
    std::vector<std::string> command;
    /// What the one line names.
    const char* named;
};

class DamagedCompany : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sample = new TempFolder;
        RunVelhost(*sample, {"--today", "2026-12-28", "new", "--employees", "3", "--years", "1"});
    }
    static void TearDownTestSuite() { delete sample; }

    /// A copy of the sample company with the change made.
    static void Damaged(const TempFolder& home, const std::string& change) {
        std::filesystem::copy_file(sample->Path("company.db"), home.Path("company.db"));
        RunSql(home.Path("company.db"), change);
    }

    static ProcessResult Velhost(const TempFolder& home, std::vector<std::string> words) {
        words.insert(words.begin(), {"--today", "2026-12-28", "--yes"});
        return RunVelhost(home, words, {}, GatewayCredentials());
    }

    /// What a command may have written: the checks, their lines, their e-file history and the id counter.
    static std::vector<std::string> Written(const TempFolder& home) {
        return RunSql(
            home.Path("company.db"),
            "SELECT count(*) FROM es_liability_payment_header; SELECT count(*) FROM "
            "es_liability_payment_lineitem; SELECT count(*) FROM efile_history; SELECT last_id FROM "
            "es_id_sequence");
    }

    static void ExpectFailsInOneLine(const Damage& damage) {
        const TempFolder home;
        Damaged(home, damage.change);
        const std::vector<std::string> before = Written(home);
        const ProcessResult run = Velhost(home, damage.command);
        const std::string last = run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1);
        EXPECT_EQ(run.exitCode, 1) << damage.change << "\n" << run.err;
        EXPECT_THAT(last, AllOf(HasSubstr("cannot read the company file"), HasSubstr(damage.named),
                                HasSubstr("repair")))
            << damage.change;
        // No report, and no path of a dump.
        if (damage.command.front() != "pay") {
            EXPECT_EQ(run.out, "") << damage.change;
        }
        EXPECT_EQ(Written(home), before) << damage.change;
    }

    static TempFolder* sample;
};

TempFolder* DamagedCompany::sample = nullptr;

TEST_F(DamagedCompany, AReadThatFailsFailsTheCommand) {
    const Damage cases[] = {
        // The lists were left empty, so the report had no rows and the check no payee.
        {"UPDATE name SET type = 'employee' WHERE name_id = 1", {"--csv", "report", "202"}, "column type"},
        {"UPDATE name SET type = 'employee' WHERE name_id = 1", {"pay", "2"}, "column type"},
        // Its calculator logged that its query failed, and showed a total of nothing.
        {"DROP VIEW abmc_employee", {"--csv", "report", "427"}, "abmc_employee"},
        // A list of the older store that cannot be read is not a list that is missing.
        {"DROP TABLE payroll_ytd_list", {"dump", "ytd"}, "payroll_ytd_list"},
        {"DROP TABLE payroll_ytd_ref", {"dump", "ytd"}, "payroll_ytd_ref"},
        {"PRAGMA ignore_check_constraints = 1; UPDATE payroll_ytd_list SET quarter = 7 WHERE rowid = 1",
         {"dump", "ytd"},
         "quarter 7"},
    };
    for (const Damage& damage : cases) ExpectFailsInOneLine(damage);
}

TEST_F(DamagedCompany, TheSameCommandsSucceedOnTheSampleAsItIs) {
    const TempFolder home;
    Damaged(home, "SELECT 1");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"--csv", "report", "202"}, {"--csv", "report", "427"}, {"dump", "ytd"}})
        EXPECT_EQ(Velhost(home, command).exitCode, 0) << command.back();
}

}  // namespace
