/*
 * Checks the analyzer that wraps the finder and the remover and writes a text report of what a fix
 * removed. The fixture records one paycheck and one liability check and cuts both chains after
 * their first line. The tests look at the report's exact text, at the flag that says whether it
 * was written, and at an older report, which must survive a run that removes nothing.
 */
#include "support/PayrollTest.h"
#include "support/Values.h"

#include <tamsel/diagnostics/PaycheckAnalyzer.h>

#include <filesystem>

using PayrollDataSync::BadTransactionType;
using PayrollDataSync::VelPaycheckAnalyzer;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// A paycheck and a liability check whose second lines no longer hang on their first.
class DamagedChecks : public PayrollTest {
protected:
    DamagedChecks() {
        // The net pay of 1000 - 110 = 890 is the amount that the report must show for this
        // paycheck.
        RecordPaycheck("2024-05-17"_date, {{salary, "1000"_usd}, {withholding, "-110"_usd}});
        RecordLiabilityCheck("2024-05-01"_date, "2024-05-31"_date, {{withholding, "110"_usd}});
        // The doubled quote is SQL's way to write one quote. The name thus holds both a quote and
        // a comma, the two characters that also mark off the report's columns.
        Sql("UPDATE name SET name = 'O''Neil, Ada' WHERE type = 2;"
            "UPDATE es_paycheck_lineitem SET next_target_id = NULL WHERE is_source_bool = 1;"
            "UPDATE es_liability_payment_lineitem SET next_target_id = NULL WHERE is_source_bool = 1;"
            "UPDATE es_liability_payment_header SET doc_num = '1207'");
    }

    std::string ReportPath() const { return home.Path("reports/Paychecks_Removed.txt"); }
};

TEST_F(DamagedChecks, AFixWritesTheReportOfWhatItRemoved) {
    VelPaycheckAnalyzer analyzer;
    std::vector<BadTransactionType> removed;

    ASSERT_TRUE(analyzer.FixCorruptTransactions(removed));
    EXPECT_THAT(removed, SizeIs(2));
    EXPECT_TRUE(analyzer.m_reportWritten);
    EXPECT_EQ(analyzer.m_reportPath, ReportPath());
    // The name's own quote and comma are written as they are, and lines end in a carriage return
    // and a line feed.
    EXPECT_EQ(ReadFile(ReportPath()),
              "TxnType,\tPayServID,\tCheckNo,\tEmpName,\t\tDate,\tAmount\r\n\r\n"
              "Paycheck,\t,\t\tTo Print,\t'O'Neil, Ada',\t\t2024-05-17,\t890.00000\r\n"
              "Liability Payment,\t,\t\t1207,\t'N/A',\t\t2024-06-10,\t110.00000\r\n");
}

TEST_F(DamagedChecks, ANameWithALineBreakOrATerminalsCommandStaysOnItsLine) {
    // The name holds a carriage return, a line feed, a tab and an escape character. The report
    // must spell them out as \r, \n, \t and \x1B, so that one record cannot look like two.
    Sql("UPDATE name SET name = 'Ada' || char(13, 10) || 'Forged,' || char(9) || char(27) || '[2J' WHERE "
        "type = 2");
    VelPaycheckAnalyzer analyzer;
    std::vector<BadTransactionType> removed;

    ASSERT_TRUE(analyzer.FixCorruptTransactions(removed));
    EXPECT_THAT(ReadFile(ReportPath()),
                testing::HasSubstr(
                    "Paycheck,\t,\t\tTo Print,\t'Ada\\r\\nForged,\\t\\x1B[2J',\t\t2024-05-17,\t890.00000\r\n"
                    "Liability Payment,"));
}

TEST_F(DamagedChecks, FindingChangesNoReport) {
    home.Write("reports/Paychecks_Removed.txt", "older");
    VelPaycheckAnalyzer analyzer;
    std::vector<BadTransactionType> found;

    ASSERT_TRUE(analyzer.FindCorruptTransactions(found));
    EXPECT_THAT(found, SizeIs(2));
    EXPECT_FALSE(analyzer.m_reportWritten);
    EXPECT_EQ(ReadFile(ReportPath()), "older");
}

TEST_F(DamagedChecks, AReportThatCannotBeWrittenIsNotTakenForWritten) {
    // A directory at the report's path makes the writing fail, while the removal can still
    // succeed.
    std::filesystem::create_directories(ReportPath());
    VelPaycheckAnalyzer analyzer;
    std::vector<BadTransactionType> removed;

    EXPECT_TRUE(analyzer.FixCorruptTransactions(removed));
    EXPECT_FALSE(analyzer.m_reportWritten);
    EXPECT_THAT(removed, SizeIs(2));
    EXPECT_THAT(log.Texts(), Contains("Failed to write the report file for deleted transactions"));
}

TEST_F(PayrollTest, AFixThatRemovesNothingLeavesAnOlderReportAsItWas) {
    // This fixture cuts no chains, so the fix succeeds with nothing to remove and must not touch
    // the file.
    home.Write("reports/Paychecks_Removed.txt", "older");
    VelPaycheckAnalyzer analyzer;
    std::vector<BadTransactionType> removed;

    EXPECT_TRUE(analyzer.FixCorruptTransactions(removed));
    EXPECT_THAT(removed, IsEmpty());
    EXPECT_FALSE(analyzer.m_reportWritten);
    EXPECT_EQ(home.Read("reports/Paychecks_Removed.txt"), "older");
}

TEST_F(HostTest, WithoutACompanyTheAnalyzerSaysSo) {
    VelPaycheckAnalyzer analyzer;
    std::vector<BadTransactionType> records;

    EXPECT_FALSE(analyzer.FindCorruptTransactions(records));
    EXPECT_FALSE(analyzer.FixCorruptTransactions(records));
    // One message for each of the two calls.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"No active DBFileMgr instance found",
                                                     "No active DBFileMgr instance found"}));
}

}  // namespace
