/*
 * Checks which rows and columns the workers' compensation reports build and which row a paycheck's
 * earnings land in. AddCode makes a code with a history of rates, and Pay records earnings under a
 * code and, if given, a job. One test calls the axis function directly and compares the date range
 * of its nodes; most of the others run whole reports and compare their rows as text.
 */
#include "support/PayrollTest.h"
#include "support/Reports.h"

#include <tamsel/reports.h>

namespace {

using standin::AddElement;
using testing::ElementsAre;

constexpr DateRange kMay{CreateDate(1, 5, 2024), CreateDate(31, 5, 2024)};

class WorkersCompAxes : public PayrollTest {
protected:
    // The first date gets a rate of 1, the next 2 and so on, so neighbouring periods differ in
    // rate and a rate tells which date it came from.
    static RecordNumber AddCode(const std::string& name, const std::vector<DateType32>& rateChanges) {
        auto code = AddElement<CWorkersCompCode>(name.c_str());
        for (int rate = 0; const DateType32 start : rateChanges)
            EXPECT_TRUE(code.SaveRate(start, BalCreate(++rate)).Succeeded());
        return code.GetRecNum();
    }

    // A code or job of 0 stands for none and lands under "No code" or "No name". The withholding
    // line has neither, and the expected totals show that it is not counted as wages.
    void Pay(DateType32 date, const BalType& amount, RecordNumber code, RecordNumber job = 0) const {
        RecordPaycheck(date, {{.item = salary, .amount = amount, .workersCompCode = code, .job = job},
                              {withholding, "-1"_usd}});
    }

    // One default definition is enough for both the tree and the request, as the axis tests read
    // nothing back from it.
    ReportDefTag definition;
};

TEST_F(WorkersCompAxes, ACodeHasARowForEachPeriodOfOneRate) {
    struct Case {
        const char* name;
        std::vector<DateType32> rateChanges;
        DateRange range;
        std::vector<DateRange> rows;
    };
    const DateType32 january = "2024-01-01"_date;
    const DateType32 may14 = "2024-05-14"_date;
    const DateType32 may15 = "2024-05-15"_date;
    // A change splits the range only if it falls after the first day and no later than the last.
    // With a change on 15 May, May becomes 1 to 14 and 15 to 31. Days before a code's first rate
    // keep a row of their own, and without a range the rows run from the null date to the highest
    // one.
    const Case cases[] = {
        {"unchanged", {january, "2024-07-01"_date}, kMay, {kMay}},
        {"changed since", {january, "2024-06-01"_date}, kMay, {kMay}},
        {"changed on the first day", {january, kMay.from}, kMay, {kMay}},
        {"changed midway", {january, may15}, kMay, {{kMay.from, may14}, {may15, kMay.to}}},
        {"changed on the last day",
         {january, kMay.to},
         kMay,
         {{kMay.from, "2024-05-30"_date}, {kMay.to, kMay.to}}},
        {"begins midway", {may15}, kMay, {{kMay.from, may14}, {may15, kMay.to}}},
        {"begins later", {"2024-06-01"_date}, kMay, {kMay}},
        {"no history", {}, kMay, {kMay}},
        {"no history, no range", {}, {}, {{NullDate(), HighDate()}}},
        {"no range",
         {january, may15},
         {},
         {{NullDate(), "2023-12-31"_date}, {january, may14}, {may15, HighDate()}}},
    };
    // Codes of earlier cases stay in the database, so the tree also holds their nodes; only those
    // of the current code are collected.
    for (const auto& [name, rateChanges, range, expected] : cases) {
        const RecordNumber code = AddCode(name, rateChanges);
        NodeTreeTag tree{.definition = &definition};
        const AxisDefTag request{.definition = &definition, .dates = range};
        ASSERT_TRUE(CreateWorkersCompSmryAxis(&tree, &request));
        std::vector<DateRange> rows;
        for (const AxisNode& node : tree.nodes)
            if (node.element == code) rows.push_back(node.dates);
        EXPECT_EQ(rows, expected) << name;
    }
}

TEST_F(WorkersCompAxes, EarningsGoToTheirCodePeriodEmployeeAndJob) {
    const RecordNumber clerical = AddCode("8810", {"2024-01-01"_date});
    // The rate changes on 15 May, and carpentry is paid on the 14th and the 15th, so each of the
    // two rows gets one paycheck.
    const RecordNumber carpentry = AddCode("5403", {"2024-01-01"_date, "2024-05-15"_date});
    const RecordNumber job = AddElement<CName>("Pier Cafe").GetRecNum();
    Pay("2024-05-14"_date, "100"_usd, carpentry, job);
    Pay("2024-05-15"_date, "200"_usd, carpentry);
    Pay("2024-05-20"_date, "40"_usd, clerical, job);
    Pay("2024-05-21"_date, "7"_usd, 0);

    const auto rows = [](ReportType type) { return RowTexts(RunReport(type, kMay), {"Row", "Gross Wages"}); };
    EXPECT_THAT(rows(ReportType::WorkersCompSummary),
                ElementsAre("5403 (05/01/2024 - 05/14/2024)|100.00", "5403 (05/15/2024 - 05/31/2024)|200.00",
                            "8810|40.00", "No code|7.00", "Total|347.00"));
    // Checks that these rows are present, in whatever order and among others, not the whole
    // report.
    EXPECT_THAT(rows(ReportType::WorkersCompByEmployee),
                testing::IsSupersetOf({" Ada Moss|100.00", " Ada Moss|200.00", " Ada Moss|7.00",
                                       "Total 8810|40.00", "Total|347.00"}));
    // The code's rows carry no period here. Wages without a job form a group of their own: 200 and
    // 7 make 207, and with the cafe's 140 the total is 347.
    EXPECT_THAT(rows(ReportType::WorkersCompByJob),
                ElementsAre("Pier Cafe|", " 5403|100.00", " 8810|40.00", "Total Pier Cafe|140.00", "No name|",
                            " 5403|200.00", " No code|7.00", "Total with no name|207.00", "Total|347.00"));
    // The detail puts both periods of the code under one total: 100 and 200.
    EXPECT_EQ(FigureOf(RunReport(ReportType::WorkersCompDetail, kMay), "Total 5403", "Amount"), "300"_usd);
}

TEST_F(WorkersCompAxes, EarningsBeforeTheFirstRateOfTheirCodeAreCounted) {
    // The code has no rate until June, so the wages of May are listed with a premium of zero
    // instead of being dropped.
    Pay("2024-05-10"_date, "100"_usd, AddCode("9015", {"2024-06-01"_date}));
    EXPECT_THAT(
        RowTexts(RunReport(ReportType::WorkersCompSummary, kMay), {"Row", "Gross Wages", "WC Premium"}),
        ElementsAre("9015|100.00|0.00", "Total|100.00|0.00"));
}

TEST_F(WorkersCompAxes, OnlyTheSummaryByJobLacksTheRates) {
    EXPECT_THAT(CaptionsOf(RunReport(ReportType::WorkersCompSummary, kMay)),
                ElementsAre("Row", "Gross Wages", "Overtime Premium", "WC Wages", "Hours", "WC Rate",
                            "WC Premium", "Mod. Factor", "Adj. WC Premium"));
    // "WC Rate" and "Mod. Factor" are the two columns missing, in keeping with rows that are not
    // divided by period.
    EXPECT_THAT(CaptionsOf(RunReport(ReportType::WorkersCompByJob, kMay)),
                ElementsAre("Row", "Gross Wages", "Overtime Premium", "WC Wages", "Hours", "WC Premium",
                            "Adj. WC Premium"));
}

TEST_F(WorkersCompAxes, AnAxisRefusesARoleThatIsNotItsOwn) {
    const AxisDefTag asColumns{.definition = &definition, .role = AxisRole::Column};
    // All four functions return false for the column role, CreateWorkersCompColAxis included.
    for (CreateAxisFunc* create : {CreateWorkersCompSmryAxis, CreateWorkersCompByEEAxis,
                                   CreateWorkersCompByJobAxis, CreateWorkersCompColAxis}) {
        NodeTreeTag tree{.definition = &definition};
        EXPECT_FALSE(create(&tree, &asColumns));
    }
}

TEST_F(WorkersCompAxes, TheListShowsTheActiveCodesWithTheirRates) {
    // Current and next rate depend on the day that the report takes as today: the expected row
    // holds from 1 January to 30 June 2024.
    AddCode("8810", {"2024-01-01"_date, "2024-07-01"_date});
    AddCode("5403", {});
    CWorkersCompCode retired(AddCode("9015", {}));
    retired.SetIsHidden(true);
    standin::SaveOrThrow(retired);

    // The rows come in order of code, not of creation. A code without rates is listed with its
    // other cells empty, and the hidden one is left out.
    EXPECT_THAT(RowTexts(RunReport(ReportType::WorkersCompList, {}),
                         {"Code", "Current Rate", "Since", "Next Rate", "From"}),
                ElementsAre("5403||||", "8810|1.00|01/01/2024|2.00|07/01/2024"));
}

}  // namespace
