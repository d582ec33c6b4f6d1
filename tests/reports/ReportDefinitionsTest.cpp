/*
 * Calls the functions that define reports, mostly without running a report, and checks the flags,
 * dates and columns they set and the cases in which they refuse. Their results depend on outside
 * state that the tests change first: the parent definition, the host's clock, the open company
 * file and switches.ini. A refusal is seen as a false result together with fields left at their
 * initial values.
 */
#include "support/CompanyTest.h"

#include <tamsel/reports.h>

#include <standin/base/ClockControl.h>
#include <standin/company/CompanyFile.h>
#include <standin/reports/Report.h>

namespace {

using testing::IsEmpty;
using testing::SizeIs;
using ReportDefinitions = CompanyTest;

// Defines a report from a fresh definition that starts with flagsBefore, and tells whether the
// liability bit is set afterwards. A define that fails is noted, but the flag is still returned.
bool IsLiabilityView(DefineReportFunc* define, const ReportDefTag* parent, std::uint32_t flagsBefore = 0) {
    ReportDefTag definition{.layoutFlags = flagsBefore};
    EXPECT_TRUE(define(&definition, parent));
    return (definition.layoutFlags & LayoutFlag::kLiabilityView) != 0;
}

TEST_F(ReportDefinitions, AReportTakesTheLiabilityViewFromItsParent) {
    const ReportDefTag plain;
    const ReportDefTag liabilities{.layoutFlags = LayoutFlag::kLiabilityView};
    for (DefineReportFunc* define : {VelPRptCreateTransByPayItem, VelPRptCreateItemDetail,
                                     VelPRptEmployeeStateTaxesDetail, VelPRptCreateYtdEmpPItemDetail}) {
        // Without a parent the definition keeps the bit it came with. With one, the parent decides
        // both ways: a plain parent even clears a bit that was set.
        EXPECT_FALSE(IsLiabilityView(define, nullptr));
        EXPECT_TRUE(IsLiabilityView(define, nullptr, LayoutFlag::kLiabilityView));
        EXPECT_TRUE(IsLiabilityView(define, &liabilities));
        EXPECT_FALSE(IsLiabilityView(define, &plain, LayoutFlag::kLiabilityView));
    }
    // This report turns the view on by itself when it has no parent, yet a plain parent still
    // overrides it.
    EXPECT_TRUE(IsLiabilityView(VelPRptCreateTransByPayLiabItem, nullptr));
    EXPECT_FALSE(IsLiabilityView(VelPRptCreateTransByPayLiabItem, &plain));
}

TEST_F(ReportDefinitions, AMemorisedReportIsNotMadeToFitThePage) {
    ReportDefTag fresh;
    ReportDefTag memorised{.flags = ReportFlag::kMemorized};
    VelPRptCreateLiab(&fresh, nullptr);
    VelPRptCreateLiab(&memorised, nullptr);
    // The two values differ in the single bit 0x2000000, which a memorised definition does not
    // receive.
    EXPECT_EQ(fresh.optionFlags, 0x2200000U);
    EXPECT_EQ(memorised.optionFlags, 0x200000U);
}

TEST_F(ReportDefinitions, LiabilityBalancesEndWithLastMonth) {
    // The range runs from January 1 of the year that last month lies in. The cases cover a leap
    // day, a last day of the month that does not yet count as finished, and January, which reaches
    // back to the whole previous year.
    const std::pair<DateType32, DateRange> cases[] = {
        {"2024-03-01"_date, {"2024-01-01"_date, "2024-02-29"_date}},
        {"2024-12-31"_date, {"2024-01-01"_date, "2024-11-30"_date}},
        {"2025-01-15"_date, {"2024-01-01"_date, "2024-12-31"_date}},
    };
    for (const auto& [today, range] : cases) {
        standin::SetClock(today);
        EXPECT_EQ(standin::Report(ReportType::LiabilityBalances).Dates(), range);
    }
}

TEST_F(ReportDefinitions, JournalsNeedThePreferences) {
    standin::CloseCompanyFile();
    for (DefineReportFunc* define : {VelPRptCreateTransJournal, VelPRptCreateTrans}) {
        ReportDefTag definition;
        EXPECT_FALSE(define(&definition, nullptr));
        EXPECT_EQ(definition.rowInterval, 0);
    }
}

TEST_F(ReportDefinitions, DetailReviewAsksTheHostForItsColumnsEachTime) {
    EXPECT_THAT(standin::Report(ReportType::PayrollDetailReview).Run().columns, SizeIs(7));
    // The switch is written after a first run, so the step from 7 to 11 columns shows that no
    // earlier answer is kept.
    home.Write("switches.ini", "[Payroll]\nDisplayCalcPayrollTax=1\n");
    standin::Report review(ReportType::PayrollDetailReview);
    EXPECT_THAT(review.Run().columns, SizeIs(11));

    const TransDictTAG& dictionary = *review.Definition().dictionary;
    // The mask limits the check to four bits. All three columns have 0x800, Date adds 0x1000, and
    // WageBase adds 0x40 and 0x2.
    EXPECT_EQ(dictionary.at(ColumnId::Date).attributes & 0x1842, 0x1800U);
    EXPECT_EQ(dictionary.at(ColumnId::WageBase).attributes & 0x1842, 0x842U);
    EXPECT_EQ(dictionary.at(ColumnId::CalculatedTax).attributes & 0x1842, 0x800U);
}

TEST_F(ReportDefinitions, OnlyZeroSwitchesAReportOff) {
    const std::pair<DefineReportFunc*, std::string> reports[] = {
        {VelPRptPayChangeDetail, "enablePayrollPayChangeReport"},
        {VelPRptStateRetirementDetail, "enableStateRetirementReport"},
    };
    for (const auto& [define, key] : reports) {
        // Just the exact text "0" turns a report off. An empty value, "00" and "false" leave it
        // on, and none of them may cause a log entry.
        for (const std::string value : {"", "0", "00", "false", "1"}) {
            SCOPED_TRACE(key + "=" + value);
            home.Write("switches.ini", "[remote]\n" + key + "=" + value + "\n");
            log.Clear();
            ReportDefTag definition;
            EXPECT_EQ(define(&definition, nullptr), value != "0");
            // A refused report must stop before it sets its help key.
            EXPECT_EQ(definition.helpKey.IsEmpty(), value == "0");
            EXPECT_THAT(log.Texts(), IsEmpty());
        }
    }
}

TEST_F(ReportDefinitions, EachIntroductionIsShownOnce) {
    // Both definitions finish successfully but quietly: the first type has no introduction here,
    // and the second carries the flag that its message was shown.
    ReportDefTag notAState{.type = ReportType{430}};
    ReportDefTag alreadyShown{.type = ReportType{427}, .flags = ReportFlag::kOneTimeMessageShown};
    EXPECT_TRUE(FinishStateRetirementReport(&notAState, nullptr, nullptr));
    EXPECT_TRUE(FinishStateRetirementReport(&alreadyShown, nullptr, nullptr));
    EXPECT_THAT(user.notices, IsEmpty());

    // Constructing a report is enough to show its introduction. Four are opened but just two
    // notices appear, so the introductions are not tied to each single opening.
    for (const int id : {424, 427, 424, 482}) standin::Report report(ReportType{id});
    EXPECT_THAT(user.notices,
                testing::ElementsAre(testing::HasSubstr("rates"), testing::HasSubstr("retirement")));
}

}  // namespace
