/*
 * Checks the pay change report, which compares the rate of each paycheck line with the rate before
 * it. Record() stores paychecks and returns their line ids; Rows() has CPayRaiseCalcHelper
 * generate the data for a date range and turns its answers for each id into one string. The helper
 * keeps its state in static functions, so the fixture opens the report with Begin() and closes it
 * with End(), and tests that run several cases empty the paycheck tables in between.
 */
#include "support/PayrollTest.h"

#include <tamsel/reports.h>

#include <velquin/reports/ReportDef.h>

#include <random>

namespace {

using standin::ItemLine;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// A line of a paycheck: its item by name, and its rate.
struct Pay {
    // One of the names that ItemNamed() knows.
    const char* item;
    // A trailing '%' makes it a percentage rate, otherwise it is money.
    const char* rate;
    const char* amount = "100";
};

// payDate comes last so that most tests can leave it out of the braces.
struct Check {
    DateType32 periodBegin;
    DateType32 periodEnd;
    std::vector<Pay> lines;
    /// The day after the period, when not set.
    DateType32 payDate;
};

class PayChangeCalculator : public PayrollTest {
protected:
    // Members are initialised before this body runs, so definition is ready although it is
    // declared at the end of the class.
    PayChangeCalculator() { CPayRaiseCalcHelper::Begin(&definition); }
    ~PayChangeCalculator() override { CPayRaiseCalcHelper::End(&definition); }

    RecordNumber ItemNamed(const std::string& name) const {
        if (name == "salary") return salary;
        if (name == "hourly") return hourly;
        if (name == "other salary") return otherSalary;
        // Any name other than the three above stands for the bonus item.
        return bonus;
    }

    /// Records the checks and answers their lines' ids in order.
    std::vector<TransPtrType> Record(const std::vector<Check>& checks) const {
        std::vector<TransPtrType> lines;
        for (const auto& [begin, end, pays, payDate] : checks) {
            standin::Paycheck paycheck = MakePaycheck(payDate.IsZero() ? DateAdd(end, 1) : payDate, {});
            paycheck.periodBegin = begin;
            paycheck.periodEnd = end;
            for (const auto& [item, rate, amount] : pays) {
                const bool isPercentage = std::string_view(rate).ends_with('%');
                // std::stod() stops at the '%', so "4%" gives 400 hundredths, or 4.00. Rounding
                // keeps a product that falls just short of a whole number from losing a hundredth.
                const BalType value = BalType::Compose(std::llround(std::stod(rate) * 100), 2);
                paycheck.lines.push_back({.item = ItemNamed(item),
                                          .amount = BalType::Compose(std::stoll(amount)),
                                          .rate = isPercentage ? BalType() : value,
                                          .percentageRate = isPercentage ? value : BalType()});
            }
            const TransPtrType id = standin::Record(paycheck);
            // Source lines and lines without a payroll item are skipped. The order by target_id
            // makes the ids match the order in which the pays were listed.
            for (const std::string& line :
                 Sql("SELECT target_id FROM es_paycheck_lineitem WHERE transaction_id = " +
                     std::to_string(id) +
                     " AND payroll_item_id IS NOT NULL AND NOT is_source_bool ORDER BY target_id"))
                lines.push_back(std::stoul(line));
        }
        return lines;
    }

    /// Of each line: whether its paycheck is reported, the previous rate, the current rate, the change and
    /// the comment.
    static std::vector<std::string> Rows(const std::vector<TransPtrType>& lines, DateRange range = {}) {
        // The data is generated anew for each call; a range left at its default sets no limits.
        EXPECT_TRUE(CPayRaiseCalcHelper::GeneratePayChangeReportData(range.from, range.to));
        std::vector<std::string> rows;
        for (const TransPtrType line : lines) {
            const TargType target(line, TVIEW_PAYCHECK);
            const BalType rate = CPayRaiseCalcHelper::GetCurrentRate(line);
            // "+20.00|22.00|10.00%|" reads: paycheck reported, 20.00 before, 22.00 now, 10.00% up,
            // no comment. A line without a row comes out as " |||". The sign belongs to the
            // paycheck, so a line without a change of its own has a '+' when another line of its
            // check is reported.
            std::string row =
                CPayRaiseCalcHelper::isValidTargetToInclude(target.GetTransRecNum(), line) ? "+" : " ";
            row += CPayRaiseCalcHelper::GetPreviousRate(line).View();
            row += "|" + std::string(rate.IsEmpty() ? "" : Money2Str(rate).View());
            row += "|" + std::string(CPayRaiseCalcHelper::GetPayChange(line).View());
            row += "|" + std::string(CPayRaiseCalcHelper::GetRateComments(line).View());
            rows.push_back(row);
        }
        return rows;
    }

    const RecordNumber hourly = AddItem("Hourly", {.type = PayItemType::Hourly});
    const RecordNumber bonus = AddItem("Bonus", {.type = PayItemType::Bonus});
    const RecordNumber otherSalary = AddItem("Officer's Salary", {.type = PayItemType::Salary});
    const ReportDefTag definition{.type = ReportType::PayChange};
};

constexpr const char* kBaseline = "(-) Baseline rate for payroll item";
constexpr const char* kAnomaly = "(NA) Multiple rates within this period";
constexpr const char* kUndefined = "(NA) Undefined frequency - Annual rate unavailable";

// The day comes first and the month defaults to March, so Day(1) is 1 March 2024.
DateType32 Day(int day, int month = 3) { return CreateDate(day, month, 2024); }

TEST_F(PayChangeCalculator, ComparesEachRateWithTheConfirmedOneBefore) {
    struct Case {
        const char* name;
        std::vector<Check> checks;
        std::vector<std::string> rows;
    };
    // The sign is left out, so that each case puts its own in front.
    const std::string baseline = std::string("-|20.00|-|") + kBaseline;
    // A change in money is relative to the old rate: from 16.00 to 15.50 is -0.50 / 16 = -3.13%. A
    // change between percentages is their difference, 4% to 5% being 1.00%. Where lines overlap,
    // the rate closest to the neighbouring confirmed one wins and the others are marked NA; 18 and
    // 22 are equally far from 20, and the higher wins. The ten-day salary period has no known
    // frequency, so it shows the plain rate and does not by itself get its paycheck reported.
    const Case cases[] = {
        {"one line", {{Day(1), Day(14), {{"hourly", "20"}}}}, {"+" + baseline}},
        {"a raise",
         {{Day(1), Day(14), {{"hourly", "20"}}},
          {Day(15), Day(28), {{"hourly", "20"}}},
          {Day(29), Day(11, 4), {{"hourly", "22"}}}},
         {"+" + baseline, " 20.00|20.00|0.00%|", "+20.00|22.00|10.00%|"}},
        {"a cut",
         {{Day(1), Day(14), {{"hourly", "20"}}}, {Day(15), Day(28), {{"hourly", "15"}}}},
         {"+" + baseline, "+20.00|15.00|-25.00%|"}},
        {"overlapping lines, a tie",
         {{Day(1), Day(14), {{"hourly", "20"}}}, {Day(15), Day(28), {{"hourly", "18"}, {"hourly", "22"}}}},
         {"+" + baseline, std::string("+NA|18.00|NA|") + kAnomaly, "+20.00|22.00|10.00%|"}},
        {"overlapping first lines",
         {{Day(1), Day(14), {{"hourly", "15"}, {"hourly", "16"}}}},
         {std::string("+NA|15.00|NA|") + kAnomaly, std::string("+-|16.00|-|") + kBaseline}},
        {"overlapping first lines and a later one",
         {{Day(1), Day(14), {{"hourly", "15"}, {"hourly", "16"}}}, {Day(15), Day(28), {{"hourly", "15.5"}}}},
         {std::string("+NA|15.00|NA|") + kAnomaly, std::string("+-|16.00|-|") + kBaseline,
          "+16.00|15.50|-3.13%|"}},
        {"overlapping periods of two checks",
         {{Day(1), Day(14), {{"hourly", "20"}}},
          {Day(10), Day(23), {{"hourly", "21"}}},
          {Day(12), Day(25), {{"hourly", "25"}}},
          {Day(26), Day(8, 4), {{"hourly", "21"}}}},
         // Resolved backwards from the last, the closest to 21 is the baseline.
         {std::string(" NA|20.00|NA|") + kAnomaly, std::string("+-|21.00|-|") + kBaseline,
          std::string(" NA|25.00|NA|") + kAnomaly, " 21.00|21.00|0.00%|"}},
        {"a percentage",
         {{Day(1), Day(14), {{"bonus", "4%"}}}, {Day(15), Day(28), {{"bonus", "5%"}}}},
         {std::string("+-|4.00%|-|") + kBaseline, "+4.00%|5.00%|1.00%|"}},
        {"one rate twice on a check",
         {{Day(1), Day(14), {{"hourly", "20"}, {"hourly", "20"}}}},
         {"+" + baseline, " |||"}},
        {"a salary without a frequency, beside an hourly wage",
         {{Day(1), Day(10), {{"salary", "1000"}, {"hourly", "20"}}}},
         {std::string("+NA|1,000.00|NA|") + kUndefined, "+" + baseline}},
        {"a salary without a frequency, alone",
         {{Day(1), Day(10), {{"salary", "1000"}}}},
         {std::string(" NA|1,000.00|NA|") + kUndefined}},
    };
    for (const auto& [name, checks, rows] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT(Rows(Record(checks)), ElementsAreArray(rows));
        // Without this, the checks of one case would serve as earlier rates for the next. The same
        // holds wherever these tables are emptied below.
        Sql("DELETE FROM es_paycheck_lineitem; DELETE FROM es_paycheck_header");
    }
}

TEST_F(PayChangeCalculator, LeavesOutPeriodsOfNoFrequency) {
    // A quarter, 32 days, 33 days and two weeks.
    const std::vector<TransPtrType> lines = Record({{Day(1, 1), Day(31), {{"hourly", "21"}}},
                                                    {Day(1, 4), Day(3, 5), {{"hourly", "20"}}},
                                                    {Day(4, 5), Day(6, 6), {{"hourly", "22"}}},
                                                    {Day(7, 6), Day(20, 6), {{"hourly", "23"}}}});
    // The 32 and 33 days are the last day minus the first, as from 1 April to 3 May. The third
    // line gets no row and is passed over as a comparison too: 23 is measured against 20, which
    // gives 15.00%, not against 22.
    EXPECT_THAT(Rows(lines), ElementsAre(std::string("+-|21.00|-|") + kBaseline, "+21.00|20.00|-4.76%|",
                                         " |||", "+20.00|23.00|15.00%|"));
}

// A raise on the first paycheck of a range is measured against the rate before the range.
TEST_F(PayChangeCalculator, APaycheckBelongsToTheRangeOfItsPayDate) {
    // Paid on 5 September for the last two weeks of August, as a raise.
    const std::vector<TransPtrType> lines =
        Record({{Day(20, 7), Day(2, 8), {{"hourly", "30.13"}}},
                {Day(17, 8), Day(30, 8), {{"hourly", "31.03"}}, Day(5, 9)},
                {Day(31, 8), Day(13, 9), {{"hourly", "31.03"}}}});
    const std::string baseline = std::string("+-|30.13|-|") + kBaseline;
    const std::string raise = "+30.13|31.03|2.99%|";
    // The second period lies wholly in August, but its pay date of 5 September keeps it out of
    // this range.
    EXPECT_THAT(Rows(lines, {Day(1, 7), Day(31, 8)}), ElementsAre(baseline, " |||", " |||"));
    // The first paycheck is out of range and has no row, yet its rate still serves as the previous
    // one: 0.90 / 30.13 = 2.99%.
    EXPECT_THAT(Rows(lines, {Day(1, 9), Day(31, 12)}), ElementsAre(" |||", raise, " 31.03|31.03|0.00%|"));
    // Both ends of a range are included, so a range of a single day finds the paycheck paid on it.
    EXPECT_THAT(Rows(lines, {Day(5, 9), Day(5, 9)}), ElementsAre(" |||", raise, " |||"));
    EXPECT_THAT(Rows(lines, {Day(1, 7), Day(31, 12)}), ElementsAre(baseline, raise, " 31.03|31.03|0.00%|"));
}

// Consecutive windows hold each line once, each in the window of its pay date, and show it as the whole range
// does.
TEST_F(PayChangeCalculator, OnRandomPaychecksEachLineHasItsRowInTheMonthOfItsPayDate) {
    std::mt19937 random(20260615);  // NOLINT(cert-msc51-cpp): the same cases every time
    std::vector<Check> checks;
    for (int count = 0; count < 40; ++count) {
        // At most 149 + 19 + 7 days after 1 January, each pay date stays within 2024. The
        // remainder is used because the standard fixes the numbers of std::mt19937 but not those
        // of its distributions.
        const DateType32 begin = DateAdd(Day(1, 1), static_cast<std::int32_t>(random() % 150));
        const DateType32 end = DateAdd(begin, static_cast<std::int32_t>(random() % 20));
        // Braces evaluate their parts from left to right, which fixes the order of the two draws.
        checks.push_back({begin,
                          end,
                          {{"hourly", random() % 2 ? "20" : "22"}},
                          DateAdd(end, static_cast<std::int32_t>(random() % 8))});
    }
    const std::vector<TransPtrType> lines = Record(checks);
    const auto hasRow = [](TransPtrType line) {
        // A line with a row has at least "-" or "NA" here, so empty means that there is no row.
        return !CPayRaiseCalcHelper::GetPreviousRate(line).IsEmpty();
    };
    const std::vector<std::string> whole = Rows(lines, {Day(1, 1), Day(31, 12)});
    // Guards the comparison below: two empty rows would also be equal.
    ASSERT_EQ(std::ranges::count_if(lines, hasRow), lines.size());

    std::map<TransPtrType, int> windowsOf;
    for (int month = 1; month <= 12; ++month) {
        const DateRange window{Day(1, month), Day(DaysInMonth(month, 2024), month)};
        const std::vector<std::string> rows = Rows(lines, window);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const TransPtrType line = lines[index];
            // The date of the target is the pay date of its check, not a day of the period.
            if (!DateInRange(TargType(line, TVIEW_PAYCHECK).GetDate(), window)) {
                EXPECT_EQ(rows[index], " |||") << line;
                continue;
            }
            // A window must not change the row, even when the previous rate was paid in an earlier
            // month.
            EXPECT_EQ(rows[index], whole[index]) << line;
            ++windowsOf[line];
        }
    }
    EXPECT_EQ(windowsOf.size(), lines.size());
    // Together with the size check, this shows that no line is lost between two months or shown in
    // both.
    for (const auto& [line, windows] : windowsOf) EXPECT_EQ(windows, 1) << line;
}

TEST_F(PayChangeCalculator, ASalaryIsComparedAsAYearsPay) {
    struct Case {
        const char* name;
        DateType32 begin;
        DateType32 end;
        const char* annualRate;
    };
    // The length of the period gives the number of periods in a year: 2,000 is multiplied by 260
    // for a day, 52 for a week, 26 for two weeks, 24 for half a month, 12 for a month, 4 for a
    // quarter and 1 for a year.
    const Case cases[] = {
        {"daily", Day(4), Day(4), "520,000.00"},        {"weekly", Day(4), Day(10), "104,000.00"},
        {"bi-weekly", Day(4), Day(17), "52,000.00"},    {"half a month", Day(1), Day(15), "48,000.00"},
        {"monthly", Day(1), Day(31), "24,000.00"},      {"quarterly", Day(1, 1), Day(31), "8,000.00"},
        {"annual", Day(1, 1), Day(31, 12), "2,000.00"},
    };
    for (const auto& [name, begin, end, annualRate] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT(Rows(Record({{begin, end, {{"salary", "2000"}}}})),
                    ElementsAre(std::string("+-|") + annualRate + "|-|" + kBaseline));
        Sql("DELETE FROM es_paycheck_lineitem; DELETE FROM es_paycheck_header");
    }
}

TEST_F(PayChangeCalculator, TheSalariesOfAPaycheckAreOneSalary) {
    // The salaries are added before the year is worked out, (2,000 + 500) * 24 = 60,000, and both
    // lines show the sum.
    EXPECT_THAT(
        Rows(Record({{Day(1), Day(15), {{"salary", "2000"}, {"other salary", "500"}}}})),
        ElementsAre(std::string("+-|60,000.00|-|") + kBaseline, std::string("+-|60,000.00|-|") + kBaseline));
}

TEST_F(PayChangeCalculator, TwoWeeksNextToHalfAMonthAreHalfAMonth) {
    // The 14 days from 16 to 29 March would count as two weeks on their own, 2,000 * 26 = 52,000,
    // and look like a raise. Beside a half month they are multiplied by 24.
    EXPECT_THAT(
        Rows(Record({{Day(1), Day(15), {{"salary", "2000"}}}, {Day(16), Day(29), {{"salary", "2000"}}}})),
        ElementsAre(std::string("+-|48,000.00|-|") + kBaseline, " 48,000.00|48,000.00|0.00%|"));
}

TEST_F(PayChangeCalculator, APeriodThatEndsWhereASemiMonthlyScheduleEndsIsHalfAMonth) {
    // The schedule's period end falls on the 29th, the day on which both periods below end. That
    // makes them half months although neither has the usual length.
    standin::AddElement<CPaySchedule>("Twice a month",
                                      {.frequency = PayFrequency::SemiMonthly, .periodEnd = Day(29, 2)});
    // Two weeks, and thirteen days, each ending on the schedule's day.
    EXPECT_THAT(Rows(Record({{Day(16, 2), Day(29, 2), {{"salary", "2000"}}},
                             {Day(17, 3), Day(29, 3), {{"salary", "2000"}}}})),
                ElementsAre(std::string("+-|48,000.00|-|") + kBaseline, " 48,000.00|48,000.00|0.00%|"));
}

TEST_F(PayChangeCalculator, TheFirstRowOfAPaycheckIsTheFirstOneAskedAbout) {
    Record({{Day(1), Day(14), {{"hourly", "20"}}}});
    ASSERT_TRUE(CPayRaiseCalcHelper::GeneratePayChangeReportData(NullDate(), NullDate()));
    EXPECT_TRUE(CPayRaiseCalcHelper::isFirstTransactionRow(3, 7));
    EXPECT_FALSE(CPayRaiseCalcHelper::isFirstTransactionRow(3, 8));
    // The first line asked about is remembered, so asking again gives the same answer; generating
    // the data again forgets it.
    EXPECT_TRUE(CPayRaiseCalcHelper::isFirstTransactionRow(3, 7));
    ASSERT_TRUE(CPayRaiseCalcHelper::GeneratePayChangeReportData(NullDate(), NullDate()));
    EXPECT_TRUE(CPayRaiseCalcHelper::isFirstTransactionRow(3, 8));
}

TEST_F(PayChangeCalculator, WithoutAnOpenReportEverythingIsEmpty) {
    const std::vector<TransPtrType> lines = Record({{Day(1), Day(14), {{"hourly", "20"}}}});
    ASSERT_TRUE(CPayRaiseCalcHelper::GeneratePayChangeReportData(NullDate(), NullDate()));
    const ReportDefTag other{.type = ReportType::PayrollSummary};
    // Ending a different report, or none, must leave this one open, as the "-" of the baseline row
    // shows.
    CPayRaiseCalcHelper::End(&other);
    CPayRaiseCalcHelper::End(nullptr);
    EXPECT_EQ(CPayRaiseCalcHelper::GetPreviousRate(lines[0]), "-");

    CPayRaiseCalcHelper::End(&definition);
    // Once the report is closed, generating fails and the getters answer with empty values, even
    // for a line that had a row before.
    EXPECT_FALSE(CPayRaiseCalcHelper::GeneratePayChangeReportData(NullDate(), NullDate()));
    EXPECT_FALSE(CPayRaiseCalcHelper::isValidTargetToInclude(1, lines[0]));
    EXPECT_EQ(CPayRaiseCalcHelper::GetPreviousRate(lines[0]), "");
    EXPECT_TRUE(CPayRaiseCalcHelper::GetCurrentRate(lines[0]).IsEmpty());
    EXPECT_FALSE(CPayRaiseCalcHelper::isFirstTransactionRow(1, lines[0]));
    // A surplus End() must not be counted, or the Begin() after it would fail to open the report.
    CPayRaiseCalcHelper::End(&definition);
    CPayRaiseCalcHelper::Begin(&definition);
    EXPECT_TRUE(CPayRaiseCalcHelper::GeneratePayChangeReportData(NullDate(), NullDate()))
        << "An End too many undid this Begin";
}

TEST_F(PayChangeCalculator, OnRandomPeriodsEveryLineThatIsNotMergedHasARow) {
    std::mt19937 random(20240610);  // NOLINT(cert-msc51-cpp): the same cases every time
    // "20" stands twice so that lines with equal item and rate, which are merged, turn up more
    // often.
    const char* rates[] = {"18", "20", "20", "22", "5%"};
    for (int round = 0; round < 20; ++round) {
        std::vector<Check> checks;
        for (int count = 0; count < 12; ++count) {
            const DateType32 begin = DateAdd(Day(1, 1), static_cast<std::int32_t>(random() % 120));
            Check& check =
                checks.emplace_back(Check{begin, DateAdd(begin, static_cast<std::int32_t>(random() % 20))});
            for (int line = 0, lines = 1 + static_cast<int>(random() % 3); line < lines; ++line)
                check.lines.push_back(
                    {random() % 2 ? "hourly" : "bonus", rates[random() % std::size(rates)]});
        }
        const std::vector<TransPtrType> lines = Record(checks);
        // Finds the lines that repeat the item and rate of an earlier line on the same check. IS
        // treats two nulls as equal, where = would not match them.
        const std::vector<std::string> mergedLines =
            Sql("SELECT target_id FROM es_paycheck_lineitem line WHERE EXISTS (SELECT * FROM "
                "es_paycheck_lineitem first WHERE first.transaction_id = line.transaction_id AND "
                "first.payroll_item_id = line.payroll_item_id AND first.rate IS line.rate AND "
                "first.percentage_rate IS line.percentage_rate AND first.target_id < line.target_id)");
        const std::set<std::string> merged(mergedLines.begin(), mergedLines.end());
        const std::vector<std::string> rows = Rows(lines);
        // The test works in both directions: a merged line must have no row, and a line that is
        // not merged must have one.
        for (std::size_t line = 0; line < lines.size(); ++line)
            EXPECT_EQ(rows[line] == " |||", merged.contains(std::to_string(lines[line])))
                << "round " << round << ", line " << lines[line] << ": " << rows[line];
        Sql("DELETE FROM es_paycheck_lineitem; DELETE FROM es_paycheck_header");
    }
}

}  // namespace
