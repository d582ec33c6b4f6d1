/*
 * Checks the money in the workers' compensation reports: overtime premium, wages, premium and the
 * premium adjusted by the modification factor. Some tests record paychecks and compare whole
 * reports; others pass a made-up line straight to WorkersCompCalcHelper. The helper answers
 * between Begin and End of a report that uses it, and keeps what it worked out for a line until it
 * is told of a change. The fixture's code costs 10 a hundred from January and 12 from 15 May, and
 * the expected figures are built on those two rates.
 */
#include "support/PayrollTest.h"
#include "support/Reports.h"

#include <tamsel/reports.h>

#include <standin/forms/AppMessages.h>
#include <velquin/payroll/WorkersCompManager.h>
#include <velquin/reports/ReportWindows.h>

namespace {

using standin::AddElement;
using testing::ElementsAre;

constexpr DateRange kMay{CreateDate(1, 5, 2024), CreateDate(31, 5, 2024)};

// Members are set up in the order of their declaration and before the constructor's body, so the
// code exists when its rates are saved.
class WorkersCompCalculator : public PayrollTest {
protected:
    WorkersCompCalculator() {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(carpentry.SaveRate("2024-01-01"_date, "10"_usd).Succeeded());
        EXPECT_TRUE(carpentry.SaveRate("2024-05-15"_date, "12"_usd).Succeeded());
    }

    // One paycheck falls on each side of the rate change of 15 May. Both have 1,150.00 of wages
    // under the code, 150.00 of it overtime.
    void PayTheMonth() const {
        for (const DateType32 date : {"2024-05-10"_date, "2024-05-24"_date})
            RecordPaycheck(date,
                           {{.item = hourly, .amount = "1000"_usd, .workersCompCode = carpentry.GetRecNum()},
                            {.item = overtime, .amount = "150"_usd, .workersCompCode = carpentry.GetRecNum()},
                            {withholding, "-100"_usd}});
    }

    /// A line as the engine offers it.
    TargType Line(TransPtrType id, RecordNumber item, const BalType& amount, DateType32 date = kMay.from,
                  RecordNumber code = 0) const {
        // Nothing is recorded for such a line. The default date of 1 May puts it under the rate of
        // 10, and a code of 0 is replaced by the fixture's code, so this helper cannot make a line
        // without one.
        return TargType(TargetData{.id = id,
                                   .date = date,
                                   .payItem = item,
                                   .workersCompCode = code ? code : carpentry.GetRecNum(),
                                   .amount = amount});
    }

    const RecordNumber hourly = AddItem("Hourly", {.type = PayItemType::Hourly});
    // At 1.5, a third of the pay is premium: of 150, 100 is the plain wage and 50 the extra.
    const RecordNumber overtime =
        AddItem("Overtime", {.type = PayItemType::Hourly, .overtimeMultiplier = "1.5"_usd});
    const CWorkersCompCode carpentry = AddElement<CWorkersCompCode>("5403");
    WorkersCompManager& manager = *WorkersCompManager::GetInstance();
    const ReportDefTag summary{.type = ReportType::WorkersCompSummary};
};

// The cells of the expected rows below follow this order. The hours are left out.
const std::vector<std::string> kFigures{"Row",     "Gross Wages", "Overtime Premium", "WC Wages",
                                        "WC Rate", "WC Premium",  "Mod. Factor",      "Adj. WC Premium"};

// By hand: a row for each rate, of two paychecks of 1,000.00 and 150.00 overtime at time and a half. Left
// out, the premium is 50.00 a paycheck; wages at 10 and then 12 a hundred, less a tenth for the factor.
TEST_F(WorkersCompCalculator, AMonthAcrossARateChangeWithAndWithoutTheOvertimePremium) {
    ASSERT_TRUE(manager.SaveModFactor("2024-01-01"_date, "0.9"_usd).Succeeded());
    PayTheMonth();

    ASSERT_TRUE(manager.SetExcludeOvertimePremium(true).Succeeded());
    // The total's rate cell is empty because its rows have two rates, while the factor they share
    // is still shown.
    EXPECT_THAT(RowTexts(RunReport(ReportType::WorkersCompSummary, kMay), kFigures),
                ElementsAre("5403 (05/01/2024 - 05/14/2024)|1,150.00|50.00|1,100.00|10.00|110.00|0.90|99.00",
                            "5403 (05/15/2024 - 05/31/2024)|1,150.00|50.00|1,100.00|12.00|132.00|0.90|118.80",
                            "Total|2,300.00|100.00|2,200.00||242.00|0.90|217.80"));

    // The paychecks stay as they were recorded. The setting is applied when the report runs, so
    // the same wages now count in full: 1,150 at 10 a hundred is 115, and 103.50 after the factor.
    ASSERT_TRUE(manager.SetExcludeOvertimePremium(false).Succeeded());
    EXPECT_THAT(RowTexts(RunReport(ReportType::WorkersCompSummary, kMay), kFigures),
                ElementsAre("5403 (05/01/2024 - 05/14/2024)|1,150.00|0.00|1,150.00|10.00|115.00|0.90|103.50",
                            "5403 (05/15/2024 - 05/31/2024)|1,150.00|0.00|1,150.00|12.00|138.00|0.90|124.20",
                            "Total|2,300.00|0.00|2,300.00||253.00|0.90|227.70"));
}

// A factor that changes inside a period of one rate splits its row too, so that each row has one factor.
TEST_F(WorkersCompCalculator, ARowHasOneFactor) {
    ASSERT_TRUE(manager.SaveModFactor("2024-01-01"_date, "0.9"_usd).Succeeded());
    // Falls inside the period that begins on 15 May, so that one becomes 15 to 19 May and 20 to 31
    // May.
    ASSERT_TRUE(manager.SaveModFactor("2024-05-20"_date, "1.1"_usd).Succeeded());
    ASSERT_TRUE(manager.SetExcludeOvertimePremium(true).Succeeded());
    PayTheMonth();
    // Gives the short middle period wages of its own: 500 at 12 a hundred is 60, and nine tenths
    // of that is 54. Without this paycheck the row would have no figures to check.
    RecordPaycheck("2024-05-17"_date,
                   {{.item = hourly, .amount = "500"_usd, .workersCompCode = carpentry.GetRecNum()},
                    {withholding, "-50"_usd}});

    // By employee, the code's figures are on the total row of each period.
    for (const auto& [report, prefix] : {std::pair(ReportType::WorkersCompSummary, "5403 ("),
                                         std::pair(ReportType::WorkersCompByEmployee, "Total 5403 (")}) {
        std::vector<std::string> codes;
        // Cutting the text at the bracket removes the part of the label that differs, so both
        // reports are held to the same three rows.
        for (const std::string& row : RowTexts(RunReport(report, kMay), kFigures))
            if (row.starts_with(prefix)) codes.push_back(row.substr(row.find('(')));
        EXPECT_THAT(codes,
                    ElementsAre("(05/01/2024 - 05/14/2024)|1,150.00|50.00|1,100.00|10.00|110.00|0.90|99.00",
                                "(05/15/2024 - 05/19/2024)|500.00|0.00|500.00|12.00|60.00|0.90|54.00",
                                "(05/20/2024 - 05/31/2024)|1,150.00|50.00|1,100.00|12.00|132.00|1.10|145.20"))
            << prefix;
    }
}

// A premium is money: each line's is in cents, so that the lines of a detail add up to its total and the
// reports of consecutive weeks to the report of the month.
TEST_F(WorkersCompCalculator, ThePremiumsOfConsecutiveWeeksAddUpToTheMonths) {
    ASSERT_TRUE(manager.SaveModFactor("2024-01-01"_date, "0.93"_usd).Succeeded());
    // One paycheck in each week, both before the rate change. 100.05 at 10 a hundred is 10.005, an
    // amount that has to be rounded.
    for (const DateType32 date : {"2024-05-03"_date, "2024-05-10"_date})
        RecordPaycheck(date,
                       {{.item = hourly, .amount = "100.05"_usd, .workersCompCode = carpentry.GetRecNum()},
                        {withholding, "-10"_usd}});
    const DateRange weeks[] = {{"2024-05-01"_date, "2024-05-07"_date},
                               {"2024-05-08"_date, "2024-05-14"_date}};
    for (const char* column : {"WC Premium", "Adj. WC Premium"}) {
        // Starts from a default BalType, which counts as zero when added to.
        BalType sum;
        for (const DateRange week : weeks)
            BalAddPtr(&sum, FigureOf(RunReport(ReportType::WorkersCompSummary, week), "Total", column));
        EXPECT_EQ(sum, FigureOf(RunReport(ReportType::WorkersCompSummary, {weeks[0].from, weeks[1].to}),
                                "Total", column))
            << column;
    }
    // Each line is rounded to 10.01 before adding, which makes 20.02. Rounding the sum instead
    // would give 20.01.
    EXPECT_EQ(FigureOf(RunReport(ReportType::WorkersCompDetail, kMay), "Total", "WC Premium"), "20.02"_usd);
}

TEST_F(WorkersCompCalculator, OneCalculatorServesTheOpenReports) {
    const ReportDefTag detail{.type = ReportType::WorkersCompDetail};
    const ReportDefTag list{.type = ReportType::WorkersCompList};
    const TargType line = Line(1, hourly, "100"_usd);

    // An End with no Begin before it must do no harm.
    WorkersCompCalcHelper::End(&summary);
    // This report type shows no worked-out figures, so opening it alone gives the helper nothing
    // to answer with, and the figure is empty.
    WorkersCompCalcHelper::Begin(&list);
    EXPECT_TRUE(WorkersCompCalcHelper::GetWCWages(&line).IsEmpty()) << "The list has no calculator";

    WorkersCompCalcHelper::Begin(&summary);
    WorkersCompCalcHelper::Begin(&detail);
    // Two reports are open and one is closed, so the calculator must remain for the other: 100 at
    // 10 a hundred is 10.
    WorkersCompCalcHelper::End(&summary);
    EXPECT_EQ(WorkersCompCalcHelper::GetWCPremium(&line), "10"_usd);
    // A null line gives an empty figure, even while a calculator is there.
    EXPECT_TRUE(WorkersCompCalcHelper::GetWCPremium(nullptr).IsEmpty());
    WorkersCompCalcHelper::End(&detail);
    // One End more than there were Begins. The count must stop at zero, or the next Begin would
    // merely bring it back to zero and leave no calculator.
    WorkersCompCalcHelper::End(&detail);
    EXPECT_TRUE(WorkersCompCalcHelper::GetWCPremium(&line).IsEmpty());

    WorkersCompCalcHelper::Begin(&detail);
    EXPECT_EQ(WorkersCompCalcHelper::GetWCPremium(&line), "10"_usd) << "An End too many undid this Begin";
    WorkersCompCalcHelper::End(&detail);
}

TEST_F(WorkersCompCalculator, ALineIsWorkedOutOnceUntilTheRatesChange) {
    WorkersCompCalcHelper::Begin(&summary);
    const TargType line = Line(1, hourly, "200"_usd);
    EXPECT_EQ(WorkersCompCalcHelper::GetWCRate(&line), "10"_usd);

    // The new rate covers the line's date of 1 May, so a fresh look-up would give 11. The next
    // check still expects 10, which shows that the kept figure is used.
    ASSERT_TRUE(carpentry.SaveRate("2024-04-01"_date, "11"_usd).Succeeded());
    EXPECT_EQ(WorkersCompCalcHelper::GetWCRate(&line), "10"_usd);
    // A change to payroll items does not discard the kept figures: the premium still follows the
    // old rate, 20 on 200.
    WorkersCompCalcHelper::MaybeSignalRefresh(EdListTypeType::PayItem);
    EXPECT_EQ(WorkersCompCalcHelper::GetWCPremium(&line), "20"_usd);
    // A change to the codes does discard them, and the line is worked out again at 11 a hundred:
    // 22.
    WorkersCompCalcHelper::MaybeSignalRefresh(EdListTypeType::WorkersCompCode);
    EXPECT_EQ(WorkersCompCalcHelper::GetWCRate(&line), "11"_usd);
    EXPECT_EQ(WorkersCompCalcHelper::GetWCPremium(&line), "22"_usd);
    WorkersCompCalcHelper::End(&summary);
}

TEST_F(WorkersCompCalculator, TheFiguresOfUnusualLines) {
    struct Case {
        const char* name;
        PayItemFields item;
        BalType amount;
        bool hasRates;
        std::vector<BalType> expected;  // overtime premium, wages, rate, premium, factor, adjusted premium
    };
    // The setting has to be on, or the first two cases would show no overtime premium.
    ASSERT_TRUE(manager.SetExcludeOvertimePremium(true).Succeeded());
    // In thirds, 100 splits into 33.33 and 66.67, and the premium of 6.667 is rounded to 6.67. A
    // multiplier of zero cannot be divided by, so the whole amount counts as wages. Without rates,
    // the rate and both premiums are zero, not empty. No factor is saved in this test, so it is 1.
    const Case cases[] = {
        {"overtime at time and a half",
         {.type = PayItemType::Hourly, .overtimeMultiplier = "1.5"_usd},
         "150"_usd,
         true,
         {"50"_usd, "100"_usd, "10"_usd, "10"_usd, "1"_usd, "10"_usd}},
        {"overtime in thirds",
         {.type = PayItemType::Hourly, .overtimeMultiplier = "1.5"_usd},
         "100"_usd,
         true,
         {"33.33"_usd, "66.67"_usd, "10"_usd, "6.67"_usd, "1"_usd, "6.67"_usd}},
        {"a multiplier of zero",
         {.type = PayItemType::Hourly, .overtimeMultiplier = "0"_usd},
         "150"_usd,
         true,
         {"0"_usd, "150"_usd, "10"_usd, "15"_usd, "1"_usd, "15"_usd}},
        {"a code without rates",
         {.type = PayItemType::Hourly},
         "150"_usd,
         false,
         {"0"_usd, "150"_usd, "0"_usd, "0"_usd, "1"_usd, "0"_usd}},
    };
    const RecordNumber noRates = AddElement<CWorkersCompCode>("8810").GetRecNum();
    WorkersCompCalcHelper::Begin(&summary);
    // Each case gets an id of its own, because figures are kept per line and the report stays open
    // throughout the loop.
    for (TransPtrType id = 1; const auto& [name, fields, amount, hasRates, expected] : cases) {
        const TargType line =
            Line(id++, AddItem(name, fields), amount, kMay.from, hasRates ? carpentry.GetRecNum() : noRates);
        // The getters are called in the order that the comment on Case::expected gives.
        EXPECT_THAT(
            (std::vector{WorkersCompCalcHelper::GetOvertimePremium(&line),
                         WorkersCompCalcHelper::GetWCWages(&line), WorkersCompCalcHelper::GetWCRate(&line),
                         WorkersCompCalcHelper::GetWCPremium(&line),
                         WorkersCompCalcHelper::GetModFactorRate(&line),
                         WorkersCompCalcHelper::GetWCAdjustedPremium(&line)}),
            testing::ElementsAreArray(expected))
            << name;
    }
    WorkersCompCalcHelper::End(&summary);
}

TEST_F(WorkersCompCalculator, AnOpenReportIsShownAgainWhenTheFactorChanges) {
    PayTheMonth();
    const ReportDates may = CustomDates(kMay);
    // The report reaches user.reports once the messages have been processed, so both checks below
    // have to wait for that.
    ASSERT_NE(CreateStdReport(ReportType::WorkersCompSummary, &may), nullptr);
    standin::ProcessAppMessages();
    ASSERT_THAT(user.reports, testing::SizeIs(1));
    // No factor is saved yet and the overtime premium is not left out: 115 at the first rate and
    // 138 at the second make 253.
    EXPECT_EQ(FigureOf(user.reports[0], "Total", "Adj. WC Premium"), "253"_usd);

    // Nothing asks for the report again. Saving the factor must bring it back as a second entry,
    // at eight tenths of 253: 202.40.
    ASSERT_TRUE(manager.SaveModFactor("2024-01-01"_date, "0.8"_usd).Succeeded());
    standin::ProcessAppMessages();
    ASSERT_THAT(user.reports, testing::SizeIs(2));
    EXPECT_EQ(FigureOf(user.reports[1], "Total", "Adj. WC Premium"), "202.4"_usd);
}

TEST_F(WorkersCompCalculator, AChangedFactorIsReadAtTheNextFigure) {
    ReportDisplayTag display;
    ReportDefTag definition{.type = ReportType::WorkersCompSummary, .display = &display};
    // No later line names the handler. It is a local variable so that it is still there when the
    // factor is saved below.
    const CRptModFactorHandler handler(&definition);
    WorkersCompCalcHelper::Begin(&definition);
    const TargType line = Line(1, hourly, "100"_usd);
    // Asked before the change, so that there is a figure worked out with the old factor, which
    // must not be used again.
    EXPECT_EQ(WorkersCompCalcHelper::GetWCAdjustedPremium(&line), "10"_usd);

    // The factor changes while the display is marked as being built. The next figure must follow
    // it even so, without a call to MaybeSignalRefresh here: 10 times 1.25 is 12.50.
    display.statusFlags = ReportDisplayTag::kBeingBuilt;
    ASSERT_TRUE(manager.SaveModFactor("2024-01-01"_date, "1.25"_usd).Succeeded());
    EXPECT_EQ(WorkersCompCalcHelper::GetWCAdjustedPremium(&line), "12.5"_usd);
    WorkersCompCalcHelper::End(&definition);
}

}  // namespace
