/*
 * Exercises reports from opening to display: suppliers that filter lines and fill cells, windows
 * edited by their opener, quick reports, commands, refusals, cell text and progress. Opening a
 * window only queues work, so the window tests read their results through Shown, which handles the
 * pending messages first. The supplier test instead runs its report directly and records the
 * supplier's life in g_events. The last two tests need no company and use no fixture.
 */
#include "support/PayrollTest.h"
#include "support/Reports.h"

#include <tamsel/reports.h>

#include <standin/company/CompanyFile.h>
#include <standin/forms/AppMessages.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/forms/Progress.h>
#include <velquin/reports/ReportDefinitionTemplate.h>
#include <velquin/reports/ReportModule.h>
#include <velquin/reports/ReportWindows.h>

namespace {

using standin::CellStyle;
using standin::ReportCell;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ReportEngine : public PayrollTest {
protected:
    // The later paycheck is recorded first, so rows in date order must come from the report and
    // not from the order of entry.
    ReportEngine() {
        RecordPaycheck("2024-05-31"_date, {{salary, "2000"_usd}, {withholding, "-220"_usd}});
        RecordPaycheck("2024-05-17"_date, {{salary, "1000"_usd}, {withholding, "-110"_usd}});
    }

    // Pending messages are handled on each call, so a report queued since the last call is in the
    // list. The reference is to the user's live list, which grows with later reports.
    const std::vector<standin::ReportTable>& Shown() {
        standin::ProcessAppMessages();
        return user.reports;
    }
};

std::vector<std::string> g_events;

/// Prices each line at a thousandth of its amount, and leaves out the small ones.
class Pricing final : public standin::ReportSupplier {
public:
    // Returning null declines a report, which then runs without this supplier.
    static std::unique_ptr<ReportSupplier> For(ReportDefTag& definition) {
        return definition.type == ReportType::EmployeeEarnings ? std::make_unique<Pricing>() : nullptr;
    }

    Pricing() { g_events.emplace_back("open"); }
    ~Pricing() override { g_events.emplace_back("close"); }
    void StartRun(DateRange dates) override { g_events.emplace_back(DateToIsoString(dates.from).View()); }
    bool Includes(const TargType& line) override { return line.GetAmount() != "-110"_usd; }
    // An empty optional leaves the column to the report itself. For the two columns handled here,
    // a line of 2000 gives 2000 / 1000 = 2.
    std::optional<ReportCell> Cell(ColumnId column, const TargType& line) override {
        if (column != ColumnId::WorkersCompRate && column != ColumnId::WorkersCompPremium)
            return std::nullopt;
        return BalDivide(line.GetAmount(), "1000"_usd);
    }
};

TEST_F(ReportEngine, ASupplierFiltersLinesAndFillsColumnsWhileItsReportIsOpen) {
    // The supplier leaves out the -110 line, so withholding is -220 and its rate -0.22. Salary's
    // two lines price at 2 and 1: the premium adds them to 3.00, while the rate cell stays blank.
    // The premiums total 3.00 - 0.22 = 2.78.
    standin::AddReportSupplier(Pricing::For);
    {
        standin::Report report(ReportType::EmployeeEarnings);
        report.Definition().rowAxis = AxisId::PayItems;
        report.Definition().columnAxis = AxisId::None;
        report.Definition().subColumnAxis = AxisId::WorkersCompColumns;
        EXPECT_THAT(RowTexts(report.Run(), {"Row", "Gross Wages", "WC Rate", "WC Premium"}),
                    ElementsAre("Salary|3,000.00||3.00", "Federal Withholding|-220.00|-0.22|-0.22",
                                "Total|2,780.00||2.78"));
    }
    // Another type of report adds no event. The block above has already destroyed the first
    // report, which is why "close" is recorded by now.
    RunReport(ReportType::PayrollSummary, {});
    EXPECT_THAT(g_events, ElementsAre("open", "2024-01-01", "close"));
}

TEST_F(ReportEngine, AWindowShowsWhatItsOpenerMadeOfIt) {
    const ReportDates payDay = CustomDates({"2024-05-17"_date, "2024-05-17"_date});
    ReportDefTag* definition =
        GetReportDefFromWindow(CreateStdReport(ReportType::TransactionDetail, &payDay));
    ASSERT_NE(definition, nullptr);
    // Loops over a copy, because hiding a column may change shownColumns during the loop.
    for (const ColumnId column : std::vector(definition->shownColumns))
        ShowReportColumn(definition, column, false);
    for (const ColumnId column : {ColumnId::Amount, ColumnId::PeriodEnd})
        ShowReportColumn(definition, column, true);
    // Placing a column also shows it: PeriodBegin was hidden above and is not shown again by name,
    // yet it comes first in the captions.
    SetReportColumnPosition(definition, ColumnId::PeriodBegin, 1);
    SetReportColumnPosition(definition, ColumnId::PeriodEnd, 2);
    CReportProperties::Create(definition)->SetTitle("Pay Day");
    RefreshReportToolbar(definition);

    // All the edits were made before any message was handled, so the report appears once, in its
    // final form.
    ASSERT_THAT(Shown(), SizeIs(1));
    EXPECT_THAT(Shown()[0].header, testing::IsSupersetOf({"Pay Day (report 23)", "05/17/2024 - 05/17/2024"}));
    EXPECT_THAT(CaptionsOf(Shown()[0]), ElementsAre("Period Begins", "Period Ends", "Amount"));
    EXPECT_THAT(RowTexts(Shown()[0], CaptionsOf(Shown()[0])),
                ElementsAre("05/04/2024|05/17/2024|-890.00", "05/04/2024|05/17/2024|1,000.00",
                            "05/04/2024|05/17/2024|-110.00", "Total||0.00"));

    // Two requests in a row are merged into one regeneration, which makes two reports in all and
    // not three.
    MaybeDeferRegenReport(definition);
    MaybeDeferRegenReport(definition);
    EXPECT_THAT(Shown(), SizeIs(2));
}

TEST_F(ReportEngine, AQuickReportListsOneItemByDate) {
    // The amounts come out positive here, although the paychecks hold the withholding as negative.
    ASSERT_NE(RptQuickPayItem(CCPayItem(withholding)), nullptr);
    EXPECT_THAT(RowTexts(Shown().at(0), {"Row", "Date", "Amount"}),
                ElementsAre("Federal Withholding||", "|05/17/2024|110.00", "|05/31/2024|220.00",
                            "Total Federal Withholding||330.00", "Total||330.00"));
}

TEST_F(ReportEngine, CommandsOpenTheirReports) {
    EXPECT_TRUE(RptMgrDoCommand(ReportCommand::kPayrollSummary));
    EXPECT_TRUE(RptMgrDoCommand(ReportCommand::kPayrollDetailReview));
    for (const auto& [type, report] : DDM::ReportDefinitionManager::Instance().Templates())
        ExecuteCommand(CCommandAndArgs(report->GetCommandURL()));

    // Two reports come from the commands and seven from the templates. The size is asserted before
    // the loop indexes the list.
    ASSERT_THAT(Shown(), SizeIs(9));
    for (std::size_t shown = 0;
         const char* id : {"104", "253", "347", "348", "349", "350", "351", "361", "362"})
        EXPECT_THAT(Shown()[shown++].header,
                    testing::Contains(testing::Property(&Util::TString::c_str, testing::HasSubstr(id))));
}

TEST_F(ReportEngine, WhatCannotBeShownIsRefusedAloud) {
    EXPECT_EQ(CreateStdReport(ReportType{430}), nullptr);
    EXPECT_FALSE(RptMgrDoCommand(5));
    EXPECT_THAT(user.warnings,
                ElementsAre("There is no report 430.", "The report manager has no command 5."));

    // The window is opened while the company file is still there. Closing the file before messages
    // are handled drops its definition, and the report is never displayed.
    HWND window = CreateStdReport(ReportType::PayrollSummary);
    standin::CloseCompanyFile();
    EXPECT_EQ(GetReportDefFromWindow(window), nullptr);
    EXPECT_EQ(RptQuickPayItem(CCPayItem(salary)), nullptr);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST(ReportCells, ARateKeepsItsPlacesAndMoneyIsRounded) {
    // Money is rounded to cents, with the half cent going up, while a rate keeps the places it
    // has. A percentage is filled up to two places.
    EXPECT_EQ(CellText("1234.565"_usd, CellStyle::Money), "1,234.57");
    EXPECT_EQ(standin::CellText("1234.565"_usd, CellStyle::Rate, kMoneyWithoutSeparators), "1234.565");
    EXPECT_EQ(CellText("-0.00125"_usd, CellStyle::Rate), "-0.00125");
    EXPECT_EQ(CellText(BalType::Compose(62, 1).AsPercentage(), CellStyle::Rate), "6.20%");
}

TEST(ProgressDisplay, TheUserSeesTheInnermost) {
    struct Watcher final : standin::User {
        void Tell(standin::MessageKind, const std::string&) override {}
        bool Confirm(const std::string&) override { return false; }
        // A null progress means that no work is left to show, which is recorded as "end".
        void ShowProgress(const standin::Progress* progress) override {
            seen.push_back(progress ? std::to_string(progress->done) + "/" + std::to_string(progress->steps)
                                    : "end");
        }
        std::vector<std::string> seen;
    } watcher;
    standin::SetUser(&watcher);
    {
        // Opening a level shows it at 0. When inner is destroyed first, the outer one reappears at
        // the 1/4 it had reached, and destroying outer gives "end".
        const CWorking outer(GetVelWRptInstance(), 4, {25600, 1});
        Percent();
        const CWorking inner(GetVelWRptInstance(), 10, {25600, 2});
        Percent(5);
    }
    // With no work open, these two calls must neither fail nor show anything.
    Percent();
    EndWorking();
    // The watcher is a local registered by pointer, so it has to be unregistered before it goes
    // out of scope.
    standin::SetUser(nullptr);
    EXPECT_THAT(watcher.seen, ElementsAre("0/4", "1/4", "0/10", "5/10", "1/4", "end"));
}

}  // namespace
