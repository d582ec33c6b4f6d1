/*
 * Checks what registration leaves behind: the axes, the reports with their titles, and the
 * templates held by the ReportDefinitionManager. One test registers everything a second time and
 * compares the counts, another runs each registered report on a company without paychecks, and the
 * last compares the properties of three templates.
 */
#include "support/CompanyTest.h"
#include "support/Reports.h"

#include <tamsel/reports.h>

#include <standin/reports/Report.h>
#include <standin/reports/ReportCatalog.h>
#include <velquin/reports/ReportDefinitionTemplate.h>

#include <set>

namespace {

using DDM::ReportKeyTag;
using testing::ElementsAreArray;
using testing::SizeIs;
using Registration = CompanyTest;

// The lookup with at throws for a type that has no template, so a missing one fails the test
// instead of being dereferenced. The template remains the manager's.
const DDM::ReportDefinitionTemplate& TemplateOf(ReportType type) {
    return *DDM::ReportDefinitionManager::Instance().Templates().at(type);
}

TEST_F(Registration, HasEveryAxisReportAndTemplateOnceHoweverOftenItRuns) {
    // The host has registered them once already.
    const std::size_t templates = DDM::ReportDefinitionManager::Instance().Templates().size();
    // A repeated registration must add nothing: the template count is compared with the one taken
    // just before.
    RegisterStdAxes();
    RegisterStdReports();

    std::set<Util::TString> titles;
    for (const ReportType type : standin::RegisteredReports()) titles.insert(standin::ReportTitle(type));
    EXPECT_THAT(standin::RegisteredAxes(), SizeIs(11));
    EXPECT_THAT(DDM::ReportDefinitionManager::Instance().Templates(), SizeIs(templates));
    // ElementsAreArray compares the order too. The set drops duplicates, so its size matches the
    // number of reports only if no two share a title.
    EXPECT_THAT(standin::RegisteredReports(), ElementsAreArray(TitledReports()));
    EXPECT_THAT(titles, SizeIs(standin::RegisteredReports().size()));
    EXPECT_EQ(std::ranges::count_if(standin::RegisteredReports(), IsStateRetirementReport), 52);
}

// GoogleTest prints values this way in failure messages, so a failing check names the report and
// not a bare number.
TEST(ReportType, PrintsAsItsIdAndTitle) {
    EXPECT_EQ(testing::PrintToString(ReportType::PayrollSummary), "report 104 (Payroll Summary)");
}

TEST_F(Registration, EveryReportRunsOnACompanyWithoutPaychecks) {
    // A report without rows passes as well; what counts is that it runs and shows no figure other
    // than zero.
    for (const ReportType type : standin::RegisteredReports()) {
        SCOPED_TRACE(static_cast<int>(type));
        for (const standin::ReportRow& row : standin::Report(type).Run().rows)
            for (const standin::ReportCell& cell : row.cells) EXPECT_TRUE(cell.number.IsZero());
    }
}

TEST_F(Registration, TemplatesDifferWhereTheirFactsDo) {
    const auto& list = TemplateOf(ReportType::WorkersCompList);
    EXPECT_EQ(list.CreateToolbar(nullptr), nullptr);
    EXPECT_FALSE(list.GetBooleanProperty(ReportKeyTag::HasDateRange));
    EXPECT_EQ(list.GetReportDefSize(), 928U);
    EXPECT_EQ(list.CreateFiltersSubForm(nullptr)->kind, CRMFilters::Kind::List);

    const auto& payDates = TemplateOf(ReportType::EmployeePayDates);
    EXPECT_TRUE(payDates.GetBooleanProperty(ReportKeyTag::HasDateRange));
    EXPECT_TRUE(payDates.GetBooleanProperty(ReportKeyTag::ListsPaychecks));

    const auto& liabilities = TemplateOf(ReportType::ScheduledLiabilityDetail);
    ReportDefTag definition;
    EXPECT_EQ(liabilities.GetCommandURL(), "{velw:schedliab_detail_report}");
    EXPECT_FALSE(liabilities.GetBooleanProperty(ReportKeyTag::ListsPaychecks));
    // This template gives the size of a whole ReportDefTag, whereas the list above gives a fixed
    // 928.
    EXPECT_EQ(liabilities.GetReportDefSize(), sizeof definition);
    EXPECT_EQ(liabilities.CreateDisplaySubForm(nullptr)->layout, 10130);
    EXPECT_EQ(liabilities.CreateReportProperties(&definition)->GetKind(), PropertiesKind::PaidThrough);
}

}  // namespace
