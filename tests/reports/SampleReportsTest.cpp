/*
 * Runs the sample company's reports and compares their figures with sums that plain SQL takes from
 * the same data. RunReport gives a table, FigureOf picks one cell of it, and the fixture's helpers
 * turn the first value of a query into a BalType to compare with. Stored amounts and report
 * figures often have opposite signs, so several comparisons negate the SQL sum. Two tests also
 * hold reports against reports: consecutive windows must add up to their whole range, and a
 * drill-down to the cell it came from.
 */
#include "support/Reports.h"
#include "support/SampleCompanyTest.h"

#include <standin/reports/ReportCatalog.h>

#include <functional>

namespace {

using standin::ReportRow;

// The same two dates stand as SQL text in kInRange, so change both together, or the reports and
// the queries cover different days.
constexpr DateRange kRange{CreateDate(10, 8, 2023), CreateDate(20, 5, 2024)};
// BETWEEN takes in both end days, and the leading space lets the text follow a column name
// directly.
const std::string kInRange = " BETWEEN '2023-08-10' AND '2024-05-20'";

class SampleReports : public SampleCompanyTest {
protected:
    /// Of a query for one sum of stored amounts, which must not be zero.
    BalType SumBySql(const std::string& query, bool mayBeZero = false) const {
        // Stored amounts count hundred-thousandths, hence the 5: 1250000 is 12.50. A SUM over no
        // rows is NULL, which gives stoll no number to read, so a query that may match nothing
        // must supply a zero itself.
        const BalType sum = BalType::Compose(std::stoll(Sql(query).at(0)), 5);
        // Two zeros would agree without testing a figure, so a zero fails unless the caller allows
        // it.
        EXPECT_TRUE(mayBeZero || !sum.IsZero()) << query;
        return sum;
    }

    /// What the sample's state retirement report says was contributed, zero when it has no row.
    static BalType Contribution(DateRange window) {
        const standin::ReportTable report = RunReport(ReportType{427}, window);
        // Short windows can hold no payday. Zero is returned before FigureOf looks for a total in
        // a report without detail rows.
        if (std::ranges::count(report.rows, ReportRow::Kind::Detail, &ReportRow::kind) == 0)
            return BalType::Compose(0);
        return FigureOf(report, "Total", "Contribution");
    }

    /// The state's retirement lines of paychecks dated in the window, whatever period they pay.
    BalType Contributions(DateRange window, bool mayBeZero = false) const {
        // ifnull gives 0 for a window without savings. The sum keeps its stored sign, where money
        // withheld is negative, so callers negate it to compare it with the report.
        return SumBySql(
            "SELECT ifnull(SUM(amount_amt), 0) FROM es_paycheck_lineitem JOIN payroll_item USING "
            "(payroll_item_id) WHERE state_code = 'CALSAV' AND transaction_date BETWEEN '" +
                std::string(DateToIsoString(window.from).View()) + "' AND '" +
                std::string(DateToIsoString(window.to).View()) + "'",
            mayBeZero);
    }

    // The LEFT JOIN keeps lines that have no payroll item, which conditions such as
    // "payroll_item_id IS NULL" depend on. The parentheses keep an OR in the condition from
    // escaping the date range.
    BalType PaycheckLines(const std::string& condition) const {
        return SumBySql(
            "SELECT SUM(amount_amt) FROM es_paycheck_lineitem LEFT JOIN payroll_item USING (payroll_item_id) "
            "WHERE transaction_date" +
            kInRange + " AND (" + condition + ")");
    }
};

TEST_F(SampleReports, EveryReportRunsAndHasLines) {
    for (const ReportType type : standin::RegisteredReports()) {
        const standin::ReportTable report = standin::Report(type).Run();
        // This check comes after Run, so a state retirement report must still run to its end; it
        // is merely allowed to have no lines.
        if (IsStateRetirementReport(type)) continue;
        EXPECT_GT(std::ranges::count(report.rows, ReportRow::Kind::Detail, &ReportRow::kind), 0)
            << static_cast<int>(type);
    }
}

TEST_F(SampleReports, TheSummaryAgreesWithPlainSql) {
    const auto summary = RunReport(ReportType::PayrollSummary, kRange);
    EXPECT_EQ(FigureOf(summary, "Total Gross Pay", "Total Amount"), PaycheckLines("type IN (0, 1, 2, 12)"));
    // What left the bank account, by check or by direct deposit.
    EXPECT_EQ(FigureOf(summary, "Net Pay", "Total Amount"),
              BalNegate(PaycheckLines("is_source_bool OR type = 11")));
    EXPECT_EQ(FigureOf(summary, "Total Employer Taxes and Contributions", "Total Amount"),
              PaycheckLines("payroll_item_id IS NULL AND NOT is_source_bool"));
}

TEST_F(SampleReports, TheLiabilityBalancesAgreeWithPlainSql) {
    // UNION ALL matters: a plain UNION would merge equal lines and lose money. Paycheck lines are
    // picked by transaction date and liability payments by effective date. The sum is negated and
    // scaled to two decimals, so a stored -1250000 becomes "12.50".
    const std::vector<std::string> expected =
        Sql("SELECT name, printf('%.2f', -SUM(amount_amt) / 100000.0) FROM payroll_item JOIN ("
            "  SELECT payroll_item_id, amount_amt FROM es_paycheck_lineitem WHERE transaction_date" +
            kInRange +
            "  UNION ALL SELECT payroll_item_id, amount_amt FROM es_liability_payment_lineitem WHERE "
            "effective_date" +
            kInRange + ") USING (payroll_item_id) WHERE type BETWEEN 4 AND 10 GROUP BY name");

    std::vector<std::string> balances;
    // Detail rows are written as name, bar and amount without separators, the form in which the
    // query's two columns come back. Totals and headings have no partner in the query.
    for (const ReportRow& row : RunReport(ReportType::LiabilityBalances, kRange).rows)
        if (row.kind == ReportRow::Kind::Detail)
            balances.emplace_back(
                (row.cells[0].text + "|" + Money2Str(row.cells[1].number, kMoneyWithoutSeparators)).View());
    // Two empty lists would match, so at least six liabilities are required first.
    EXPECT_THAT(expected, testing::SizeIs(testing::Gt(5)));
    EXPECT_THAT(balances, testing::UnorderedElementsAreArray(expected));
}

TEST_F(SampleReports, AStatesRetirementTotalAgreesWithPlainSql) {
    const auto report = RunReport(ReportType{427}, kRange);
    // One row per employee is expected, and the sample has one employee with such savings in this
    // range.
    EXPECT_EQ(std::ranges::count(report.rows, ReportRow::Kind::Detail, &ReportRow::kind), 1);
    EXPECT_EQ(FigureOf(report, "Total", "Contribution"), BalNegate(Contributions(kRange)));
}

// An employer who files by month or by quarter must report, over the year, what he withheld over the year.
TEST_F(SampleReports, AStatesRetirementWindowsAddUpToTheirWholeRange) {
    // nextWindow maps the first day of a window to the first day of the one after it.
    struct Case {
        const char* name;
        std::function<DateType32(DateType32)> nextWindow;
    };
    const Case cases[] = {
        {"months", [](DateType32 day) { return MonthToDate(DateToMonth(day) + 1, PeriodDay::First); }},
        {"quarters", [](DateType32 day) { return QuarterToDate(DateToQuarter(day) + 1, PeriodDay::First); }},
        {"two weeks", [](DateType32 day) { return DateAdd(day, 14); }},
        {"ten days", [](DateType32 day) { return DateAdd(day, 10); }},
    };
    // Contributions is called here without mayBeZero, so the whole range must hold savings, or the
    // sums below would prove nothing.
    const BalType whole = Contribution(kRange);
    EXPECT_EQ(whole, BalNegate(Contributions(kRange)));
    for (const auto& [name, nextWindow] : cases) {
        SCOPED_TRACE(name);
        BalType sum = BalType::Compose(0);
        int windows = 0;
        // By quarters the windows start on 10 August, 1 October, 1 January and 1 April: four of
        // them, just enough for the check on their number below. Ten-day steps make 29.
        for (DateType32 from = kRange.from; from <= kRange.to; from = nextWindow(from), ++windows) {
            // A window ends the day before the next begins, so no day is missed or counted twice.
            // The last one is cut at the end of the range: by months it is 1 to 20 May.
            const DateRange window{from, std::min(DateSub(nextWindow(from), 1), kRange.to)};
            const BalType contribution = Contribution(window);
            // A short window may hold no payday, so zero is allowed here on both sides.
            EXPECT_EQ(contribution, BalNegate(Contributions(window, /*mayBeZero=*/true)))
                << DateToIsoString(window.from).View();
            BalAddPtr(&sum, contribution);
        }
        EXPECT_GT(windows, 3);
        EXPECT_EQ(sum, whole);
    }
}

TEST_F(SampleReports, TheListingsAgreeWithPlainSql) {
    const auto total = [](ReportType type) { return FigureOf(RunReport(type, kRange), "Total", "Amount"); };
    const BalType paychecks = PaycheckLines("is_source_bool");
    // TOTAL gives 0.0 instead of NULL when there are no payments, and stoll stops reading at the
    // decimal point. SumBySql is bypassed, so a zero passes.
    const BalType payments =
        BalType::Compose(std::stoll(Sql("SELECT TOTAL(amount_amt) FROM es_liability_payment_lineitem WHERE "
                                        "is_source_bool AND transaction_date" +
                                        kInRange)
                                        .at(0)),
                         5);
    EXPECT_EQ(total(ReportType::EmployeePayDates), paychecks);
    EXPECT_EQ(total(ReportType::TransByPayee), BalAdd(paychecks, payments));
    // The journal shows the same money as the listing by payee with the opposite sign.
    EXPECT_EQ(total(ReportType::TransactionJournal), BalNegate(BalAdd(paychecks, payments)));
    EXPECT_EQ(total(ReportType::WorkersCompDetail), PaycheckLines("type IN (0, 1, 2, 12)"));
    // Adds up wage bases, not amounts, so it needs its own query instead of PaycheckLines.
    EXPECT_EQ(
        FigureOf(RunReport(ReportType::EmployeeStateTaxes, kRange), "Total", "Wage Base"),
        SumBySql(
            "SELECT SUM(wage_base_amt) FROM es_paycheck_lineitem JOIN payroll_item USING (payroll_item_id) "
            "WHERE type BETWEEN 7 AND 10 AND transaction_date" +
            kInRange));
}

TEST_F(SampleReports, EveryDrillDownSumsToTheCellThatItCameFrom) {
    using enum ReportType;
    for (const ReportType type : {PayrollSummary, LiabilityBalances, EmployeeEarnings, WorkersCompSummary,
                                  WorkersCompByEmployee, WorkersCompByJob}) {
        // A shorter range across a year end. The Report object is kept because DrillDown is asked
        // of it after the table has been made.
        standin::Report summary(type, {.dates = CustomDates({"2023-12-10"_date, "2024-01-25"_date})});
        const standin::ReportTable table = summary.Run();
        ASSERT_THAT(table.rows, testing::SizeIs(testing::Gt(2)));
        // The columns to drill into are the first one with money to check and, for two of the
        // types, the last. The position depends on the report's layout, so a column added in front
        // shifts it.
        const std::vector<std::size_t> columns =
            type == PayrollSummary     ? std::vector{2UL, table.columns.size() - 1}
            : type == EmployeeEarnings ? std::vector{1UL, table.columns.size() - 1}
                                       : std::vector{1UL};
        for (const ReportRow& row : table.rows) {
            // Headings have no figure to drill into. Total rows are not skipped, so their
            // drill-downs must add up as well.
            if (row.kind == ReportRow::Kind::Heading) continue;
            for (const std::size_t column : columns)
                EXPECT_EQ(FigureOf(summary.DrillDown(row, table.columns[column])->Run(), "Total", "Amount"),
                          row.cells[column].number)
                    << static_cast<int>(type) << ": " << row.cells[0].text << ", "
                    << table.columns[column].caption;
        }
    }
}

}  // namespace
