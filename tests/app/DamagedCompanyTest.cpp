// velhost on a company file that was damaged by hand: what cannot be read, or reads as what the file cannot
// hold, fails the command in one line that names it, and nothing is written or shown as if it were whole.

#include "support/CompanyTest.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string_view>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Sets the last CA Withholding line of the sample to the value in the place of "{}".
constexpr std::string_view kLastWithheld =
    "UPDATE es_paycheck_lineitem SET amount_amt = {} WHERE target_id = (SELECT max(target_id) FROM "
    "es_paycheck_lineitem WHERE payroll_item_id = (SELECT payroll_item_id FROM payroll_item WHERE name = 'CA "
    "Withholding'))";

struct Damage {
    std::string change;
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
        EXPECT_THAT(run.err, Not(HasSubstr("Made a sample company")));
        EXPECT_THAT(last, AllOf(HasSubstr("cannot read the company file"), HasSubstr(damage.named),
                                HasSubstr("repair")))
            << damage.change;
        // Nothing else: no report, no path of a dump, no window and no question built on what was not read.
        EXPECT_THAT(run.err, AllOf(Not(HasSubstr("?")), Not(HasSubstr("Error: ")),
                                   Not(HasSubstr("Warning: ")), Not(HasSubstr("Pay to"))))
            << damage.change;
        EXPECT_EQ(run.out, "") << damage.change;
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
        // A right that cannot be read is refused, and the refusal is not a reason of its own.
        {"ALTER TABLE user_denied_action RENAME COLUMN action TO refused",
         {"pay", "2"},
         "user_denied_action"},
        // Its calculator logged that its query failed, and showed a total of nothing.
        {"DROP VIEW abmc_employee", {"--csv", "report", "427"}, "abmc_employee"},
        // A list of the older store that cannot be read is not a list that is missing.
        {"DROP TABLE payroll_ytd_list", {"dump", "ytd"}, "payroll_ytd_list"},
        {"DROP TABLE payroll_ytd_ref", {"dump", "ytd"}, "payroll_ytd_ref"},
        // An amount is a whole number of 1/100,000: a fraction was read as another amount, a text as none.
        {std::string(kLastWithheld).replace(kLastWithheld.find("{}"), 2, "'-107.51'"),
         {"show", "liabilities"},
         "column amount_amt, holds '-107.51', which is not an amount"},
        {std::string(kLastWithheld).replace(kLastWithheld.find("{}"), 2, "'abc'"),
         {"--csv", "report", "105", "--from", "2026-12-01", "--to", "2026-12-31"},
         "column amount_amt, holds 'abc', which is not an amount"},
        {"PRAGMA ignore_check_constraints = 1; UPDATE payroll_ytd_list SET quarter = 7 WHERE rowid = 1",
         {"dump", "ytd"},
         "quarter 7"},
    };
    for (const Damage& damage : cases) ExpectFailsInOneLine(damage);
}

// Bytes overwritten in the last page of a table's rows: what reads them may or may not notice.
TEST_F(DamagedCompany, ADamagedPageStopsWhatWritesSendsOrRepairs) {
    struct Overwritten {
        /// From the start of the page.
        std::int64_t offset;
        std::string bytes;
    };
    const Overwritten damages[] = {
        // Rows of their own.
        {4096 - 1200, std::string(300, '\x7f')},
        // Some of the places of the rows: each problem that the check finds is then in one line of its own.
        {16, std::string(8, '\0')},
    };
    for (const Overwritten& damage : damages) {
        SCOPED_TRACE(damage.offset);
        const TempFolder home;
        Damaged(home, "SELECT 1");
        const std::vector<std::string> page =
            RunSql(home.Path("company.db"),
                   "SELECT max(pageno) FROM dbstat WHERE name = 'es_liability_payment_lineitem' AND pagetype "
                   "= 'leaf'; PRAGMA page_size");
        ASSERT_EQ(page.size(), 2);
        ASSERT_EQ(page[1], "4096");
        {
            std::fstream file(home.Path("company.db"), std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(((std::stoll(page[0]) - 1) * 4096) + damage.offset);
            file << damage.bytes;
        }
        const std::vector<std::string> before = Written(home);
        for (const std::vector<std::string>& command :
             std::vector<std::vector<std::string>>{{"pay", "1"},
                                                   {"repair"},
                                                   {"repair", "--fix"},
                                                   {"self-test"},
                                                   {"open", "velw:fileandpay_sync"}}) {
            const ProcessResult run = Velhost(home, command);
            EXPECT_EQ(run.exitCode, 1) << command.front() << "\n" << run.err;
            EXPECT_THAT(run.err, HasSubstr("The company file is damaged in es_liability_payment_lineitem"))
                << command.front();
        }
        EXPECT_EQ(Written(home), before);
        EXPECT_FALSE(std::filesystem::exists(home.Path("backups")));
    }
}

// An index entry that no longer agrees with its row reads without an error and passes the quick check of the
// pages: the line's transaction was changed while its index was out of the schema, then the index put back.
TEST_F(DamagedCompany, RepairAndSelfTestRefuseAnIndexThatDisagreesWithItsTable) {
    const TempFolder home;
    Damaged(home, "SELECT 1");
    const std::string file = home.Path("company.db");
    const std::vector<std::string> index =
        RunSql(file,
               "SELECT rootpage, quote(sql) FROM sqlite_schema WHERE name = "
               "'es_liability_payment_line_by_transaction'");
    ASSERT_EQ(index.size(), 1);
    const std::size_t bar = index[0].find('|');
    RunSql(file,
           "PRAGMA writable_schema = ON; DELETE FROM sqlite_schema WHERE name = "
           "'es_liability_payment_line_by_transaction'");
    RunSql(
        file,
        "UPDATE es_liability_payment_lineitem SET transaction_id = transaction_id + 1 WHERE rowid = (SELECT "
        "max(rowid) FROM es_liability_payment_lineitem)");
    RunSql(file,
           "PRAGMA writable_schema = ON; INSERT INTO sqlite_schema VALUES ('index', "
           "'es_liability_payment_line_by_transaction', 'es_liability_payment_lineitem', " +
               index[0].substr(0, bar) + ", " + index[0].substr(bar + 1) + ")");
    ASSERT_EQ(RunSql(file, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
    const std::vector<std::string> before = Written(home);
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"repair"}, {"repair", "--fix"}, {"self-test"}}) {
        const ProcessResult run = Velhost(home, command);
        EXPECT_EQ(run.exitCode, 1) << command.back() << "\n" << run.err;
        EXPECT_THAT(run.err, HasSubstr("The company file is damaged in es_liability_payment_lineitem"))
            << command.back();
    }
    EXPECT_EQ(Written(home), before);
    EXPECT_FALSE(std::filesystem::exists(home.Path("backups")));
}

// The repair tool cannot mend them, so it lists each and changes nothing.
TEST_F(DamagedCompany, RepairListsTheValuesOfTheWrongType) {
    const TempFolder home;
    Damaged(
        home,
        std::string(kLastWithheld).replace(kLastWithheld.find("{}"), 2, "'-107.51'") +
            "; UPDATE name SET type = 'employee' WHERE name_id = 2; UPDATE es_paycheck_lineitem SET "
            "transaction_date = '12/25/2026' WHERE rowid = (SELECT min(rowid) FROM es_paycheck_lineitem)");
    const ProcessResult run = Velhost(home, {"repair", "--fix"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_THAT(run.err, AllOf(HasSubstr("Damaged: es_paycheck_lineitem row "),
                               HasSubstr(", column amount_amt, holds '-107.51'"),
                               HasSubstr("Damaged: name row 2, column type, holds 'employee'"),
                               // A date range would pass over it without a word.
                               HasSubstr(", column transaction_date, holds "
                                         "'12/25/2026'"),
                               HasSubstr("3 values of the company file cannot be read")));
    EXPECT_FALSE(std::filesystem::exists(home.Path("backups")));
}

TEST_F(DamagedCompany, TheSameCommandsSucceedOnTheSampleAsItIs) {
    const TempFolder home;
    Damaged(home, "SELECT 1");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"--csv", "report", "202"}, {"--csv", "report", "427"}, {"dump", "ytd"}})
        EXPECT_EQ(Velhost(home, command).exitCode, 0) << command.back();
}

}  // namespace
