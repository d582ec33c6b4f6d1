/*
 * Records paychecks, shows the payroll history pane and checks its rows, sorting, menus and
 * status. The list folds paychecks of one pay period into a row, so the tests compare row totals
 * with the paychecks they put in. Changes made through the menu are checked in the drawn list and,
 * where they must last, after the company has been reopened. The direct deposit tests first save a
 * paid subscription.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/PayrollTest.h"

#include <tamsel/payrollcenter/CDashPayHistory.h>

#include <standin/base/ClockControl.h>
#include <standin/forms/AppMessages.h>
#include <standin/payroll/Subscription.h>
#include <standin/reports/Report.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

using Column = PayHistoryListCtrl::ColumnIndex;

class PayrollHistoryPane : public PayrollTest {
protected:
    // Records a paycheck with 100.00 withheld, so what is paid out is the pay less 100.00. The
    // period ends six days before the pay date and covers 14 days: a pay date of 2024-06-07 gives
    // 2024-05-19 to 2024-06-01. The list shows that end date, not the pay date. The returned
    // number identifies the transaction in the tables.
    TransPtrType Record(DateType32 payDate, const char* pay, bool toPrint = false,
                        bool directDeposit = false) {
        standin::Paycheck paycheck =
            MakePaycheck(payDate, {{salary, Amount(pay)}, {withholding, "-100"_usd}});
        paycheck.periodEnd = DateSub(payDate, 6);
        paycheck.periodBegin = DateSub(payDate, 19);
        paycheck.state.toBePrinted = toPrint;
        paycheck.isDirectDeposit = directDeposit;
        // Together with the direct deposit flag this makes the row read To Send, since nothing
        // marks the paycheck as sent.
        if (directDeposit) paycheck.state.onlineState = OnlineState::Online;
        return standin::Record(paycheck);
    }

    // A literal suffix cannot be put on a variable, so the operator behind it is called by name
    // with the length of the text.
    static BalType Amount(const char* text) { return operator""_usd(text, std::strlen(text)); }

    velhost::OpenPane& Show() { return host.ShowPane(velhost::PaneNamed("payrolls")); }
    // Goes through Show, so it also works after a test has closed the pane or reopened the
    // company.
    std::vector<std::string> Texts(Column column) { return Show().Form().List().ColumnTexts(column); }
};

TEST_F(PayrollHistoryPane, FoldsThePaychecksOfAPeriodIntoOneRow) {
    Record("2024-05-24"_date, "1000");
    Record("2024-06-07"_date, "1000");
    Record("2024-06-07"_date, "1500", /*toPrint=*/true);
    Record("2024-06-07"_date, "500");
    // Lies too far back for the list, which shows two rows and not three.
    Record("2023-12-01"_date, "9999");

    const standin::DrawnList list = Show().Form().List();
    ASSERT_THAT(list.rows, SizeIs(2));
    // 1,000 + 1,500 + 500 gives 3,000.00, and three times 100.00 withheld leaves 2,700.00. One
    // paycheck still to print is enough to make the whole row To Print.
    EXPECT_THAT(list.RowTexts(0), ElementsAre("06/01/2024", "To Print", "3", "3,000.00", "2,700.00"));
    EXPECT_THAT(list.RowTexts(1), ElementsAre("05/18/2024", "Done", "1", "1,000.00", "900.00"));
}

TEST_F(PayrollHistoryPane, SortsEachColumnBothWays) {
    Record("2024-05-10"_date, "2500", /*toPrint=*/true);
    Record("2024-05-24"_date, "1000");
    Record("2024-05-24"_date, "1000");
    Record("2024-06-07"_date, "3000");
    const standin::FormDriver form = Show().Form();

    struct Case {
        Column column;
        std::vector<std::string> ascending;
    };
    // The four paychecks make three rows: 05/04 with 2,500.00 to print, 05/18 with two of
    // 1,000.00, and 06/01 with 3,000.00. Ascending order puts the largest amount first in both
    // money columns.
    const Case cases[] = {
        {Column::kThruDate, {"05/04/2024", "05/18/2024", "06/01/2024"}},
        {Column::kStatus, {"Done", "Done", "To Print"}},
        {Column::kPaychecks, {"1", "1", "2"}},
        {Column::kEarnings, {"3,000.00", "2,500.00", "2,000.00"}},
        // As recorded, what was paid out is negative.
        {Column::kPaid, {"2,900.00", "2,400.00", "1,800.00"}},
    };
    for (const Case& test : cases) {
        // The first click on a new column sorts ascending, whatever the previous column was left
        // at, and the next one reverses it. Rows that tie, such as the two Done, do not matter,
        // because the texts of the sorted column are what is compared.
        form.ClickHeader(test.column);
        EXPECT_THAT(form.List().ColumnTexts(test.column), testing::ElementsAreArray(test.ascending));
        form.ClickHeader(test.column);
        std::vector<std::string> descending(test.ascending.rbegin(), test.ascending.rend());
        EXPECT_THAT(form.List().ColumnTexts(test.column), testing::ElementsAreArray(descending));
    }
}

TEST_F(PayrollHistoryPane, TakesAPayrollOffThePrintQueueForGood) {
    Record("2024-06-07"_date, "1000", /*toPrint=*/true);
    Record("2024-06-07"_date, "2000", /*toPrint=*/true);
    const standin::FormDriver form = Show().Form();
    form.SelectRow(0);

    user.answers = {true};
    EXPECT_TRUE(form.ChooseMenuItem("Remove from the print queue"));

    // The question counts the paychecks behind the row, not the selected rows.
    EXPECT_THAT(user.questions, ElementsAre(HasSubstr("Take 2 paychecks off the print queue?")));
    EXPECT_THAT(Texts(Column::kStatus), ElementsAre("Done"));
    // Reopening makes the list read the stored paychecks again, which shows that the change was
    // saved and not just drawn.
    host.ClosePane();
    Reopen();
    EXPECT_THAT(Texts(Column::kStatus), ElementsAre("Done"));
    EXPECT_TRUE(Show().Form().ContextMenu().empty());
}

// Triggers refuse updates and deletes of one paycheck, in its header and in its lines, so that
// saving it fails whichever way it is written. The other two must still be taken off.
TEST_F(PayrollHistoryPane, KeepsWhatIsStillToPrintWhenAPaycheckCannotBeTakenOff) {
    Record("2024-06-07"_date, "1000", /*toPrint=*/true);
    // Recorded between the other two, so the work has to go on past the failure to reach the
    // third.
    const TransPtrType stuck = Record("2024-06-07"_date, "2000", /*toPrint=*/true);
    Record("2024-06-07"_date, "3000", /*toPrint=*/true);
    // The company file refuses every change to one of them.
    for (const char* table : {"es_paycheck_header", "es_paycheck_lineitem"})
        for (const char* change : {"UPDATE", "DELETE"})
            Sql(Util::FormatString("CREATE TRIGGER refuse_%s_%s BEFORE %s ON %s WHEN OLD.transaction_id = %u "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                                   change, table, change, table, stuck)
                    .c_str());
    const standin::FormDriver form = Show().Form();
    form.SelectRow(0);

    user.answers = {true, true};
    // The result is false although two of the three were saved. The row keeps To Print for the one
    // left, and the second question therefore speaks of 1 paycheck.
    EXPECT_FALSE(form.ChooseMenuItem("Remove from the print queue"));
    EXPECT_THAT(form.List().ColumnTexts(Column::kStatus), ElementsAre("To Print"));
    form.ChooseMenuItem("Remove from the print queue");

    EXPECT_THAT(user.questions, ElementsAre(HasSubstr("Take 3 paychecks"), HasSubstr("Take 1 paycheck off")));
}

TEST_F(PayrollHistoryPane, LeadsFromTheStatusToPrintingAndFromThePaidAmountToTheReport) {
    Record("2024-06-07"_date, "1000", /*toPrint=*/true);
    const standin::FormDriver form = Show().Form();

    form.ClickCell(0, Column::kStatus);
    form.ClickCell(0, Column::kPaid);
    // Lets the waiting messages run before the report is looked for.
    standin::ProcessAppMessages();

    EXPECT_THAT(user.notices,
                ElementsAre("Velquin would open the window that prints paychecks for Checking."));
    ASSERT_THAT(user.reports, SizeIs(1));
    // Only the title and the dates head it.
    EXPECT_THAT(user.reports[0].header, ElementsAre("Paycheck Detail", testing::_));
    EXPECT_THAT(user.reports[0].rows, testing::Not(testing::IsEmpty()));
    // Fetched to check the definition behind the report and not just its printed rows.
    const ReportDefTag* report = standin::NewestReportDefinition();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->reportKind, 13);
    EXPECT_TRUE(report->criteria.searchesPaychecks);
}

TEST_F(PayrollHistoryPane, IsOverdueFromTheSecondBusinessDayBeforeADirectDepositPayDate) {
    standin::SaveSubscription(standin::PaidSubscription());
    // A Wednesday: the direct deposits must go out by Monday.
    Record("2024-06-12"_date, "1000", false, /*directDeposit=*/true);
    // The status and its icon count from the pay date, not from the end of the pay period before it.
    using enum PayrollCenter::Status;
    // 2024-06-07 is the Friday before, with nothing pressing. Monday the 10th is the last day to
    // send and counts as Due; from Tuesday the 11th the payroll is Overdue, although the pay date
    // is still a day off.
    const std::tuple<DateType32, PayrollCenter::Status, StatusIcon> cases[] = {
        {"2024-06-07"_date, NothingPressing, StatusIcon::None},
        {"2024-06-10"_date, Due, StatusIcon::Attention},
        {"2024-06-11"_date, Overdue, StatusIcon::Overdue}};
    for (const auto& [today, status, icon] : cases) {
        // The clock is set before the pane is shown, and the pane is closed at the end of the
        // pass, so that each date is judged by a newly opened pane.
        standin::SetClock(today);
        EXPECT_EQ(Show().UpdateStatus(), status) << DateToIsoString(today).c_str();
        EXPECT_EQ(Show().Form().List().rows.at(0)[Column::kStatus].icon, icon)
            << DateToIsoString(today).c_str();
        host.ClosePane();
    }
    // Still on the overdue day: lateness shows in the icon, while the text stays To Send.
    EXPECT_THAT(Texts(Column::kStatus), ElementsAre("To Send"));
}

TEST_F(PayrollHistoryPane, TheDirectDepositMenuShowsWhatTheSelectedPayrollSent) {
    standin::SaveSubscription(standin::PaidSubscription());
    Record("2024-05-24"_date, "1000");
    Record("2024-06-07"_date, "1000", false, /*directDeposit=*/true);
    // Built by hand, because Record has no way to say that a direct deposit was sent. The everSent
    // flag and the direct deposit line set it apart from the unsent paycheck of 2024-06-07, and
    // its row reads Done.
    standin::Paycheck sent =
        MakePaycheck("2024-05-10"_date, {{salary, "1000"_usd}, {directDeposit, "-900"_usd}});
    sent.periodEnd = "2024-05-04"_date;
    sent.isDirectDeposit = true;
    sent.state = {.onlineState = OnlineState::Online, .everSent = true};
    standin::Record(sent);
    const standin::FormDriver form = Show().Form();
    // The newest period comes first, so the rows are the unsent deposit, the payroll without
    // direct deposit and the sent one. The notices below follow that order.
    ASSERT_THAT(Texts(Column::kStatus), ElementsAre("To Send", "Done", "Done"));

    for (int row = 0; row < 3; ++row) {
        form.SelectRow(row);
        form.ChooseMenuItem("View the direct deposits of the selected payroll");
    }
    EXPECT_THAT(user.notices, ElementsAre(HasSubstr("not been sent"), HasSubstr("paid by direct deposit"),
                                          HasSubstr("the direct deposit status of the payroll for the "
                                                    "period ending 05/04/2024")));
}

TEST_F(PayrollHistoryPane, ShowsANewPaycheckAsSoonAsItIsRecorded) {
    Record("2024-05-24"_date, "1000");
    const standin::FormDriver form = Show().Form();
    // The pane is already open and is not shown again, so the new row has to come from the
    // recording itself; it takes its place above the older period.
    Record("2024-06-07"_date, "2000");
    EXPECT_THAT(form.List().ColumnTexts(Column::kThruDate), ElementsAre("06/01/2024", "05/18/2024"));
}

}  // namespace
