/*
 * Dumps the year-to-date totals from their two stores, the payroll_ytd table and the older
 * payroll_ytd_list, and checks the CSV files and the tables written to the log. The sample company
 * shows that both stores agree with each other and with the paychecks. The other tests insert rows
 * by SQL, to fix the order of rows, the treatment of missing quarters and the failure on bad ones.
 * Amounts are stored in units of 1/100000 and printed with two decimals.
 */
#include "support/PayrollTest.h"
#include "support/SampleCompanyTest.h"

#include <tamsel/diagnostics/VelPayrollYTDDump.h>

#include <standin/company/CompanyFile.h>
#include <standin/payroll/YearToDate.h>

#include <boost/algorithm/string/split.hpp>

#include <filesystem>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kHeader =
    "Year,Employee Id,PayrollItem Id,Period Type,Period Index,Wagebase,TipsWagebase,Amount";

// Empty lines are kept, so a text that ended in a line break would give one more, empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    boost::split(lines, text, [](char c) { return c == '\n'; });
    return lines;
}

TEST_F(SampleCompanyTest, BothStoresAgreeWithThePaychecks) {
    ASSERT_TRUE(VelPDumpPayrollYTD().Succeeded());

    const auto schema = Lines(home.Read("logs/velp_ytd_schema_dump.log"));
    const auto blob = Lines(home.Read("logs/velp_ytd_blob_dump.log"));
    EXPECT_EQ(schema.at(0), kHeader);
    // Guards the comparison below, which two dumps with nothing but a header would pass too.
    EXPECT_GT(schema.size(), 100);
    EXPECT_EQ(schema, blob);

    // Each row against the paycheck lines themselves.
    for (const std::string& row : std::vector(schema.begin() + 1, schema.begin() + 30)) {
        // The columns follow the header: 0 is the year, 1 the employee, 2 the item, 4 the quarter
        // counted from 0, and 7 the amount. The query finds the quarter from the month: May gives
        // (5 - 1) / 3 = 1, the second.
        std::vector<std::string> key;
        boost::split(key, row, [](char c) { return c == ','; });
        const std::string sum = Sql(
            "SELECT printf('%.2f', ifnull(sum(amount_amt), 0) / 100000.0) FROM es_paycheck_lineitem WHERE "
            "substr(transaction_date, 1, 4) = '" +
            key[0] + "' AND employee_id = " + key[1] + " AND payroll_item_id = " + key[2] +
            " AND (CAST(substr(transaction_date, 6, 2) AS INTEGER) - 1) / 3 = " + key[4])[0];
        // SQLite prints a tiny negative sum as "-0.00", which the dump shows without the sign.
        EXPECT_EQ(key[7], sum == "-0.00" ? "0.00" : sum) << row;
    }
}

class YearToDateStores : public PayrollTest {};

TEST_F(YearToDateStores, RowsAreInTheOrderOfTheirKeysAsText) {
    // As text "10" sorts before "9" and "12" before "3", the reverse of their order as numbers. In
    // this table the amount comes before the wage base, so 100000 and 200000 print as 1.00 in the
    // last column and 2.00 in the sixth.
    Sql("INSERT INTO payroll_ytd VALUES (9, 3, 1, 0, 0, 100000, 200000, 0, 0), (10, 3, 1, 0, 0, 300000, 0, "
        "0, "
        "0), (9, 12, 1, 0, 1, -150000, 0, 0, 0)");

    ASSERT_TRUE(VelPDumpPayrollYTD().Succeeded());
    EXPECT_EQ(home.Read("logs/velp_ytd_schema_dump.log"), std::string(kHeader) +
                                                              "\n10,3,1,0,0,0.00,0.00,3.00"
                                                              "\n9,12,1,0,1,0.00,0.00,-1.50"
                                                              "\n9,3,1,0,0,2.00,0.00,1.00");
    // The rows went into the newer table alone, so the dump of the older store is its header.
    EXPECT_EQ(home.Read("logs/velp_ytd_blob_dump.log"), kHeader);
}

TEST_F(YearToDateStores, TheOlderStoreIsReadForTheEmployeesAlone) {
    // The reference row ties the year 2024 to list 7, and the rows of that list then hold the
    // figures.
    const std::string list =
        "INSERT INTO payroll_ytd_ref VALUES (3, 2024, 7); INSERT INTO payroll_ytd_list VALUES ";
    Sql(list + "(7, " + std::to_string(employee) + ", " + std::to_string(salary) +
        ", 1, 10000000, 0, 0), (7, " + std::to_string(agency) + ", " + std::to_string(salary) +
        ", 1, 20000000, 0, 0)");

    ASSERT_TRUE(VelPDumpPayrollYTD().Succeeded());
    const auto rows = ::Lines(home.Read("logs/velp_ytd_blob_dump.log"));
    // One stored quarter still gives four rows. It is stored as quarter 1 and printed with index
    // 0; the agency's row does not appear.
    EXPECT_EQ(rows.size(), 1 + 4) << "a header, and the employee's four quarters";
    EXPECT_THAT(rows, Contains("2024," + std::to_string(employee) + "," + std::to_string(salary) +
                               ",0,0,0.00,0.00,100.00"));
}

// Totals without such a row would be wrong, so it fails the read, and the company file names it.
TEST_F(YearToDateStores, ARowOfNoQuarterFailsTheRead) {
    RecordPaycheck("2024-05-17"_date, {{salary, "1000"_usd}});
    // Fills payroll_ytd from the paycheck, so that there is a row for the update to spoil.
    ASSERT_TRUE(standin::RebuildYearToDate().Succeeded());
    Sql("UPDATE payroll_ytd SET period_index = 9 WHERE period_index = 0");

    // The dump's caller gets no result here; the reason is asked of the company file instead.
    DumpYTDSchemaInfo();
    EXPECT_EQ(standin::FailedRead(), "payroll_ytd has a row of quarter 9, which is none");
}

TEST_F(YearToDateStores, AListRowOfNoQuarterFailsTheRead) {
    // The table's own check would refuse such rows: a damaged file has them all the same.
    Sql("PRAGMA ignore_check_constraints = 1; INSERT INTO payroll_ytd_ref VALUES (3, 2024, 7); INSERT INTO "
        "payroll_ytd_list VALUES (7, 0, " +
        std::to_string(salary) + ", 2, 200000, 0, 0), (7, 0, " + std::to_string(salary) +
        ", 5, 300000, 0, 0)");

    // Quarter 2 in the first row is valid; the reason must name the 5 of the second.
    VelPDumpPayrollYTD();
    EXPECT_EQ(standin::FailedRead(), "payroll_ytd_list has a row of quarter 5, which is none");
}

TEST_F(YearToDateStores, ADumpThatCannotBeWrittenFailsAndTheOtherIsNotRun) {
    // A folder in the log's place makes the first of the two dumps fail, and the second must then
    // leave no file.
    std::filesystem::create_directories(home.Path("logs/velp_ytd_schema_dump.log"));

    EXPECT_TRUE(VelPDumpPayrollYTD().Failed());
    EXPECT_THAT(log.Texts(), Contains("Payroll YTD schema dump failed!."));
    EXPECT_FALSE(home.Has("logs/velp_ytd_blob_dump.log"));
}

TEST_F(YearToDateStores, TheTablesShowEverySlotAndZeroForAQuarterWithoutFigures) {
    // Quarter 1 has an amount of 100.00 and a wage base of 50.00. Quarter 2 has a row with nulls,
    // and the others have no row: both must print as 0.00.
    Sql("INSERT INTO payroll_ytd_ref VALUES (3, 2024, 7); INSERT INTO payroll_ytd_list VALUES (7, 0, " +
        std::to_string(salary) + ", 1, 10000000, 5000000, 0), (7, 0, " + std::to_string(salary) +
        ", 2, 0, NULL, NULL)");

    DumpYTDInfo();
    const auto lines = log.Texts();
    // The table has 100 slots: 99 are empty, and one holds the year 2024 with its list 7.
    EXPECT_EQ(std::ranges::count(lines, " |    0 |      0 |"), 99);
    EXPECT_EQ(std::ranges::count(lines, " | 2024 |      7 |"), 1);
    EXPECT_THAT(lines,
                Contains("YTD       12/31/2024       50.00        0.00      100.00                 Salary"));
    EXPECT_THAT(lines, Contains("  QTD   Q1                 50.00        0.00      100.00"));
    EXPECT_THAT(lines, Contains("  QTD   Q2                  0.00        0.00        0.00"));
    EXPECT_THAT(lines, Contains("  QTD   Q3                  0.00        0.00        0.00"));
    // No figure may be shown as dashes in place of a zero.
    EXPECT_THAT(lines, Not(Contains(testing::HasSubstr("--"))));
}

TEST_F(YearToDateStores, TheSchemaTableShowsZeroForAQuarterWithoutFigures) {
    DumpYTDSchemaInfo();
    EXPECT_THAT(log.Texts(), Contains("No Payroll YTD Years data exist in YTD Schema"));

    // Drops the lines of the empty dump, so the checks below see the second one alone.
    log.Clear();
    Sql("INSERT INTO payroll_ytd VALUES (2024, 0, " + std::to_string(salary) + ", 0, 0, 10000000, 0, 0, 0)");
    DumpYTDSchemaInfo();
    const auto lines = log.Texts();
    EXPECT_THAT(
        lines,
        Contains("YTD       12/31/2024        0.00        0.00      100.00        0.00                 "
                 "Salary"));
    EXPECT_THAT(lines, Contains("  QTD   Q1                  0.00        0.00      100.00        0.00"));
    // The fourth quarter has no row in the table, yet gets its line of zeros.
    EXPECT_THAT(lines, Contains("  QTD   Q4                  0.00        0.00        0.00        0.00"));
    EXPECT_THAT(lines, Not(Contains(testing::HasSubstr("--"))));
}

}  // namespace
