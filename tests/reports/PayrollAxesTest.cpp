/*
 * Runs payroll reports and the axis builders beneath them over one paycheck, and checks captions,
 * signs, totals and the rows that lines fall into. The fixture records that paycheck before a test
 * body starts, and some tests then add payments, names or a second paycheck. Some tests read a
 * finished report as text rows with cells joined by bars, while others build a NodeTreeTag through
 * Build and look lines up in it. Those trees and requests point to the fixture's one ReportDefTag,
 * so whatever a builder writes there is shared within a test.
 */
#include "support/PayrollTest.h"
#include "support/Reports.h"

#include <tamsel/reports.h>

#include <standin/reports/ReportCatalog.h>
#include <velquin/company/CName.h>
#include <velquin/company/EdListViewIter.h>

namespace {

using testing::ElementsAre;

// CreateDate takes day, month and year in that order. Both ends belong to the range: a paycheck
// dated May 31 is counted in it below.
constexpr DateRange kMay{CreateDate(1, 5, 2024), CreateDate(31, 5, 2024)};

/// One paycheck with an item of every part of the pay summary, added in another order than the summary's.
class PayrollAxes : public PayrollTest {
protected:
    // The item numbers used here come from members initialised before this body runs, so they must
    // keep their initialisers and not be assigned here. The pay adds up as 1000 + 200 + 50 = 1250
    // gross, less 100 pension, 110 tax and 15 dues, plus 30 mileage, which is 1055 net. The
    // company's 77.50 is passed in a list of its own and leaves the net alone.
    PayrollAxes() {
        standin::Paycheck paycheck =
            MakePaycheck("2024-05-17"_date,
                         {{salary, "1000"_usd},
                          {.item = hourly, .amount = "200"_usd, .quantity = "8"_usd},
                          {bonus, "50"_usd},
                          {pension, "-100"_usd},
                          {withholding, "-110"_usd},
                          {dues, "-15"_usd},
                          {.item = mileage, .amount = "30"_usd, .quantity = "60"_usd}},
                         {{companyTax, "-77.50"_usd}});
        paycheck.isDirectDeposit = true;
        standin::Record(paycheck);
    }

    // Sets the definition and name list itself, so a caller passes just the role or flags it
    // needs. A failed create is noted without stopping the test, and the tree is returned
    // regardless. The tree points to the fixture's definition and must not outlive the fixture.
    NodeTreeTag Build(CreateAxisFunc* create, AxisDefTag request = {}) {
        NodeTreeTag tree{.definition = &definition};
        request.definition = &definition;
        request.nameList = GetNameListPtr();
        EXPECT_TRUE(create(&tree, &request));
        return tree;
    }

    ReportDefTag definition;
    const RecordNumber mileage = AddItem("Mileage", {.type = PayItemType::Addition});
    const RecordNumber dues = AddItem("Union Dues", {.type = PayItemType::Deduction});
    const RecordNumber pension = AddItem(
        "Pension",
        {.type = PayItemType::Deduction, .affectsGross = true, .w2Tracking = W2TrackingTypeType::Retirement});
    const RecordNumber bonus = AddItem("Bonus", {.type = PayItemType::Bonus});
    const RecordNumber hourly = AddItem("Hourly", {.type = PayItemType::Hourly});
};

TEST_F(PayrollAxes, TheSummaryGoesFromGrossToNetPay) {
    // Neither this payment nor the hidden bonus item may change the summary: withholding stays at
    // -110.00 and the Bonus row keeps its 50.00.
    RecordLiabilityCheck(kMay.from, kMay.to, {{withholding, "110"_usd}});
    CCPayItem retired(bonus);
    retired.SetIsHidden(true);
    standin::SaveOrThrow(retired);

    const auto report = RunReport(ReportType::PayrollSummary, {});
    EXPECT_THAT(CaptionsOf(report),
                ElementsAre("Row", "Ada Moss Hours", "Ada Moss Amount", "Total Hours", "Total Amount"));
    // Mileage was entered with a quantity of 60, yet its hours cell is empty and the hours stay at
    // the 8.00 of the hourly item.
    EXPECT_EQ(RowTexts(report, {"Row", "Ada Moss Hours", "Total Amount"}),
              (std::vector<std::string>{"Employee Wages, Taxes and Adjustments||",
                                        " Gross Pay||",
                                        "  Salary||1,000.00",
                                        "  Hourly|8.00|200.00",
                                        "  Bonus||50.00",
                                        " Total Gross Pay|8.00|1,250.00",
                                        " Deductions from Gross Pay||",
                                        "  Pension||-100.00",
                                        " Total Deductions from Gross Pay||-100.00",
                                        " Adjusted Gross Pay|8.00|1,150.00",
                                        " Taxes Withheld||",
                                        "  Federal Withholding||-110.00",
                                        " Total Taxes Withheld||-110.00",
                                        " Deductions from Net Pay||",
                                        "  Union Dues||-15.00",
                                        " Total Deductions from Net Pay||-15.00",
                                        " Additions to Net Pay||",
                                        "  Mileage||30.00",
                                        " Total Additions to Net Pay||30.00",
                                        "Net Pay|8.00|1,055.00",
                                        "Employer Taxes and Contributions||",
                                        " Social Security Company||77.50",
                                        "Total Employer Taxes and Contributions||77.50"}));
}

TEST_F(PayrollAxes, APaymentCountsInThePeriodThatItPays) {
    // The first payment covers May and cuts withholding from 110 to 10. The second covers June 1
    // to 7, so dues stay at 15.00 in a May report. The total is 10 + 77.50 + 100 + 15 = 202.50.
    RecordLiabilityCheck(kMay.from, kMay.to, {{withholding, "100"_usd}});
    RecordLiabilityCheck("2024-06-01"_date, "2024-06-07"_date, {{dues, "5"_usd}});

    EXPECT_THAT(
        RowTexts(RunReport(ReportType::LiabilityBalances, kMay), {"Row", "Amount"}),
        ElementsAre("Payroll Liabilities|", " Federal Withholding|10.00", " Social Security Company|77.50",
                    " Pension|100.00", " Union Dues|15.00", "Total Payroll Liabilities|202.50"));
    // The payment is dated June 10 but pays for May, so the May detail lists it and the running
    // balance goes from 110.00 to 10.00.
    const auto detail =
        RowTexts(RunReport(ReportType::TransByLiabilityItem, kMay), {"Row", "Date", "Amount", "Balance"});
    EXPECT_THAT(std::span(detail).first(4),
                ElementsAre("Federal Withholding|||", "|05/17/2024|110.00|110.00",
                            "|06/10/2024|-100.00|10.00", "Total Federal Withholding||10.00|"));
}

TEST_F(PayrollAxes, TheW2SelectionLimitsTheItems) {
    const auto total = [](const W2Selection* selection) {
        return FigureOf(standin::Report(ReportType::TransByW2Item, {.payload = selection}).Run(), "Total",
                        "Amount");
    };
    const W2Selection retirement{1, {W2TrackingTypeType::Retirement}};
    const W2Selection unused{1, {W2TrackingTypeType::LocalWithholding}};
    // The count says 500 while the list names one type. The test asks just that this does not
    // throw and expects no particular total.
    const W2Selection overlong{500, {W2TrackingTypeType::Retirement}};
    EXPECT_EQ(total(&retirement), "-100"_usd);
    EXPECT_EQ(total(&unused), "0"_usd);
    EXPECT_NO_THROW(total(&overlong));
    // Without a selection the total takes in the whole paycheck: 1055 net plus the employer's
    // 77.50.
    EXPECT_EQ(total(nullptr), "1132.50"_usd);
}

TEST_F(PayrollAxes, ALineOutsideTheLookupBelongsToNoRow) {
    standin::AddElement<CWorkersCompCode>("8810");
    for (const AxisFuncTag& axis : standin::RegisteredAxes()) {
        if (axis.id == AxisId::WorkersCompColumns) continue;
        SCOPED_TRACE(static_cast<int>(axis.id));
        NodeTreeTag tree = Build(axis.Create);
        // The search starts at the first child of the root, which is the front node.
        const auto find = [&](const TargetData& data) {
            const TargType line(data);
            return axis.FindTxIn(&tree, tree.nodes.front().firstChild, &line);
        };
        // An ordinary line has to be found, or the kNoNode results below could also come from a
        // lookup that finds nothing at all.
        EXPECT_NE(find({.transactionName = employee, .payItem = withholding, .workersCompCode = 1}), kNoNode);
        // Just past the end of one name's entries lie those of the next name.
        const RecordNumber items = GetPayItemListPtr()->GetFileCount();
        EXPECT_EQ(find({.transactionName = employee, .payItem = items + 2, .workersCompCode = 2}), kNoNode);
        // The strays lie below, above and far above the valid numbers. INT32_MAX would overflow if
        // a lookup added to it before checking its range.
        for (const RecordNumber stray : {-1, 5000, INT32_MAX}) {
            EXPECT_EQ(find({.transactionName = employee, .payItem = stray, .workersCompCode = stray}),
                      kNoNode);
            // A stray name is tried just where the tree's list is the name list. The item is a
            // real one, so the name alone decides the result.
            if (tree.listType == EdListTypeType::Name) {
                EXPECT_EQ(find({.payItem = salary, .name = stray, .workersCompCode = 1}), kNoNode);
            }
        }
    }
}

TEST_F(PayrollAxes, APartlyBuiltTreeCountsAsFailed) {
    standin::AddElement<CWorkersCompCode>("8810");
    standin::AddElement<CName>("Pier Cafe");
    for (const AxisFuncTag& axis : standin::RegisteredAxes()) {
        const AxisRole role = axis.id == AxisId::WorkersCompColumns ? AxisRole::SubColumn : AxisRole::Row;
        const AxisDefTag request{&definition, role, GetNameListPtr()};
        // A complete tree gives the limits to try: from 0, where not even the root fits, to one
        // node short, each must make the builder return false.
        const std::size_t needed = Build(axis.Create, request).nodes.size();
        for (std::size_t limit = 0; limit < needed; ++limit) {
            NodeTreeTag tree{.definition = &definition, .limit = limit};
            EXPECT_FALSE(axis.Create(&tree, &request)) << static_cast<int>(axis.id) << " with " << limit;
        }
    }
    // Neither complete nor broken-off builds may leave an option flag behind in the shared
    // definition.
    EXPECT_EQ(definition.optionFlags, 0U);
}

TEST_F(PayrollAxes, ItemsByNameCanDoWithoutTheRowForNoName) {
    EXPECT_EQ(Build(CreateYtdEmpPItemAxis, {.flags = AxisDefTag::kWithoutNoNameRow}).nodes.front().childCount,
              2U);

    // Drops what earlier steps reported, so that front() below belongs to the next Build.
    user.progress.clear();
    NodeTreeTag tree = Build(CreateYtdEmpPItemAxis);
    EXPECT_EQ(tree.nodes.front().childCount, 3U);
    // The progress counts the names of the list, whether or not the row for no name follows them.
    ASSERT_FALSE(user.progress.empty());
    EXPECT_EQ(user.progress.front().steps, EdListViewIter<CName>(GetNameListPtr()).GetTotal());
    // Finds the row for a name and the dues item, turns it into criteria, runs the transaction
    // report with them and returns the Amount of the last row, which is the total.
    const auto zoom = [&](RecordNumber name) {
        const TargType line({.transactionName = name, .payItem = dues});
        TCritEditTag criteria;
        SetQZYtdEmpPItemAxis(&criteria, &tree, FindTxInYtdEmpPItemAxis(&tree, 1, &line));
        return RowTexts(standin::Report(ReportType::TransByPayItem, {.criteria = &criteria}).Run(),
                        {"Amount"})
            .back();
    };
    EXPECT_EQ(zoom(employee), "-15.00");
    // A row without transactions must zoom to zero and not to the employee's dues. Name 0 selects
    // the row for no name.
    EXPECT_EQ(zoom(agency), "0.00");
    EXPECT_EQ(zoom(0), "0.00");
}

// A line charged to a job carries the job's name; its wages are still the employee's.
TEST_F(PayrollAxes, TheWagesOfAPaycheckAreItsEmployeesWhateverJobTheyAreChargedTo) {
    const RecordNumber job =
        standin::AddElement<CName>("Library Annex", {.type = NameType::Customer}).GetRecNum();
    standin::Paycheck paycheck = MakePaycheck("2024-05-31"_date, {{salary, "1000"_usd}});
    // Added by hand because this line needs a job. Hourly then totals 200 + 240 = 440, with no
    // separate row for the job's name.
    paycheck.lines.push_back({.item = hourly, .amount = "240"_usd, .quantity = "8"_usd, .job = job});
    standin::Record(paycheck);

    EXPECT_THAT(RowTexts(RunReport(ReportType::PayrollDetailReview, kMay), {"Row", "Amount"}),
                testing::AllOf(testing::Contains(" Total Hourly|440.00"),
                               testing::Not(testing::Contains("Library Annex|"))));
}

}  // namespace
