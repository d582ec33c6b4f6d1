/*
 * Checks the books of a generated sample company, mostly by SQL on its tables, where a result row
 * comes back as one text with its columns joined by "|". Many of the queries select the offending
 * rows, so an empty result is the pass. The last test makes a company of its own through velhost,
 * with fewer employees and more years.
 */
#include "support/SampleCompanyTest.h"

#include "support/Process.h"

#include <standin/company/Transactions.h>
#include <velquin/company/EdListViewIter.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SampleCompany = SampleCompanyTest;

TEST_F(SampleCompany, PaysEveryoneEveryTwoWeeksUpToToday) {
    // From 2023-06-23 to 2024-06-07 is 350 days, or 25 steps of two weeks, hence 26 paydays; with
    // 5 employees that makes 130 paychecks.
    EXPECT_THAT(
        Sql("SELECT COUNT(*), COUNT(DISTINCT employee_id), MIN(transaction_date), MAX(transaction_date),"
            " MAX(period_end_date) FROM es_paycheck_header"),
        ElementsAre("130|5|2023-06-23|2024-06-07|2024-06-01"));
    const CPaySchedule schedule = EdListViewIter<CPaySchedule>().First();
    // The schedule goes on where the paychecks stop: the day after the last period's end, and 14
    // days after the last payday.
    EXPECT_EQ(schedule.GetPayPeriodBeginDate(), "2024-06-02"_date);
    EXPECT_EQ(schedule.GetNextActualPayDate(false), "2024-06-21"_date);
}

TEST_F(SampleCompany, IsInBalanceAndInWholeCents) {
    for (const std::string table : {"es_paycheck_lineitem", "es_liability_payment_lineitem"}) {
        // Amounts are kept in units of 1/100000, so a cent is 1000 and a remainder betrays a
        // fraction of one. The lines of a transaction must also sum to zero and each name an
        // account.
        EXPECT_THAT(Sql("SELECT transaction_id FROM " + table +
                        " GROUP BY 1 HAVING SUM(amount_amt) <> 0 OR MAX(ABS(amount_amt) % 1000) <> 0"
                        " OR MAX(account_id IS NULL)"),
                    IsEmpty());
    }
}

TEST_F(SampleCompany, UsesEveryPayrollItemAndGivesRaises) {
    // The left join keeps an item that no paycheck line uses, with a null target_id.
    EXPECT_THAT(Sql("SELECT name FROM payroll_item LEFT JOIN es_paycheck_lineitem USING (payroll_item_id)"
                    " WHERE target_id IS NULL"),
                IsEmpty());
    // The second rate is the first raised by 3%: 261500000 x 1.03 = 269345000.
    EXPECT_THAT(Sql("SELECT DISTINCT rate FROM es_paycheck_lineitem JOIN payroll_item USING (payroll_item_id)"
                    " WHERE name = 'Salary' AND employee_id = (SELECT MIN(employee_id) FROM abmc_employee) "
                    "ORDER BY 1"),
                ElementsAre("261500000", "269345000"));
}

TEST_F(SampleCompany, UnemploymentTaxStopsAtTheYearsWageLimit) {
    // The wage base stops at 7,000.00 for the year, and 0.6% of it is 42.00. The pattern leaves up
    // to two cents for the rounding of single paychecks. As text, '2024' sorts before each date of
    // that year.
    EXPECT_THAT(
        Sql("SELECT MAX(wages), MIN(tax) FROM (SELECT SUM(wage_base_amt) wages, SUM(amount_amt) tax"
            " FROM es_paycheck_lineitem JOIN payroll_item USING (payroll_item_id)"
            " WHERE name = 'Federal Unemployment' AND transaction_date >= '2024' GROUP BY employee_id)"),
        ElementsAre(testing::MatchesRegex("700000000\\|-420[012]000")));
}

TEST_F(SampleCompany, FilesEachQuarterlyFormForItsQuarter) {
    // Without this count the next query would also pass on a table with no forms.
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM payroll_tax_form WHERE period_end_date LIKE '%-06-30'"),
                ElementsAre(testing::Not("0")));
    // For a quarter that ends on 2024-06-30 the expression gives 2024-06-01, then 2024-04-01.
    EXPECT_THAT(Sql("SELECT period_begin_date, period_end_date FROM payroll_tax_form"
                    " WHERE period_begin_date <> date(period_end_date, 'start of month', '-2 months')"),
                IsEmpty());
}

TEST(SampleCompanyOfYears, PaysEveryLiabilityUpToItsLastWeeks) {
    const TempFolder home;
    const auto velhost = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {"--today", "2024-06-10"});
        return RunVelhost(home, words);
    };
    ASSERT_EQ(velhost({"new", "--employees", "2", "--years", "3"}).exitCode, 0);
    // Owed for the payrolls of its first years, long due: nothing.
    const ProcessResult owed =
        velhost({"--csv", "report", "105", "--from", "2021-01-01", "--to", "2024-03-31"});
    EXPECT_THAT(owed.out, testing::EndsWith("\nTotal Payroll Liabilities,0.00\n")) << owed.err;
}

}  // namespace
