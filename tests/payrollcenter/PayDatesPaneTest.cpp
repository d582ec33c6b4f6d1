/*
 * Drives the pay dates pane through its form as a user would and checks the list, the caption of
 * the start button, the status and the messages shown. Schedules are stored first, then the pane
 * is shown, then rows are selected and buttons or menu items chosen; the outcome is read from the
 * drawn list or from the notices and warnings collected in user. A second fixture, built on
 * PayrollTest, covers a payroll that is already under way, because that needs a recorded paycheck.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/CompanyTest.h"
#include "support/PayrollTest.h"

#include <tamsel/payrollcenter/CDashPayDates.h>

#include <standin/company/Lists.h>
#include <standin/forms/AppMessages.h>
#include <standin/forms/FormScript.h>
#include <standin/payroll/Subscription.h>
#include <velquin/company/CName.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kName = PaySchedulesListCtrl::kName;
constexpr int kStatus = PaySchedulesListCtrl::kStatus;

class PayDatesPane : public CompanyTest {
protected:
    // Stores a weekly schedule whose period ends five days before the pay date, so a pay date of
    // 2024-06-14 gives a period end of 2024-06-09. The employees are tied to it by its record
    // number; with 0 of them the schedule is not in use and can be deleted.
    CPaySchedule AddSchedule(const char* name, DateType32 payDate, int employees = 1) {
        const auto schedule = standin::AddElement<CPaySchedule>(
            name, {.frequency = PayFrequency::Weekly, .periodEnd = DateSub(payDate, 5), .payDate = payDate});
        for (int employee = 0; employee < employees; ++employee)
            standin::AddElement<CName>(Util::TString(name) + " employee " + std::to_string(employee).c_str(),
                                       {.type = NameType::Employee, .paySchedule = schedule.GetRecNum()});
        return schedule;
    }

    velhost::OpenPane& Show() { return host.ShowPane(velhost::PaneNamed("pay-dates")); }

    PayrollCenter::Status StatusOf() { return Show().UpdateStatus(); }
};

// The schedules are added in the opposite order to their names, so a row number wrongly applied to
// the unsorted list would start the payroll of the other schedule.
TEST_F(PayDatesPane, StartsThePayrollOfTheRowSelectedAfterASort) {
    AddSchedule("Weekly", "2024-06-14"_date);
    AddSchedule("Biweekly", "2024-06-21"_date);
    const standin::FormDriver form = Show().Form();

    form.ClickHeader(kName);
    EXPECT_THAT(form.List().ColumnTexts(kName), ElementsAre("Biweekly", "Weekly"));
    form.SelectRow(0);
    form.Click("Start Scheduled Payroll");
    // A second click on the same header reverses the order, which puts Weekly on row 0. The double
    // click then has to start that payroll, as the button did for Biweekly.
    form.ClickHeader(kName);
    form.SelectRow(0);
    form.DoubleClickRow(0);

    EXPECT_THAT(user.notices, ElementsAre("Velquin would open the scheduled payroll of Biweekly.",
                                          "Velquin would open the scheduled payroll of Weekly."));
}

// Sorted as text, 7 Weeks would come before Overdue. With 2024-06-11 shown as Tomorrow, today is
// 2024-06-10, and 2024-07-31 is 51 days away: seven whole weeks, with the two days left over
// dropped.
TEST_F(PayDatesPane, SortsTheStatusByTheDateBehindIt) {
    AddSchedule("Monthly", "2024-07-31"_date);
    AddSchedule("Late", "2024-06-07"_date);
    AddSchedule("Weekly", "2024-06-11"_date);
    const standin::FormDriver form = Show().Form();

    form.ClickHeader(kStatus);
    EXPECT_THAT(form.List().ColumnTexts(kStatus), ElementsAre("Overdue", "Tomorrow", "7 Weeks"));
    form.ClickHeader(kStatus);
    EXPECT_THAT(form.List().ColumnTexts(kStatus), ElementsAre("7 Weeks", "Tomorrow", "Overdue"));
}

TEST_F(PayDatesPane, IsOverdueOnceAnyScheduleIsLate) {
    struct Case {
        std::vector<DateType32> payDates;
        PayrollCenter::Status status;
    };
    using enum PayrollCenter::Status;
    // The last two cases hold the same two dates in opposite order: a late schedule outweighs one
    // due today whether it is stored before or after it.
    const Case cases[] = {
        {{}, NothingPressing},
        {{"2024-06-14"_date}, NothingPressing},
        {{"2024-06-14"_date, kToday}, Due},
        {{kToday, "2024-06-07"_date}, Overdue},
        {{"2024-06-07"_date, kToday}, Overdue},
    };
    for (const Case& test : cases) {
        int number = 0;
        // No employees are added, so no employee record is left pointing at a schedule when the
        // table is emptied below.
        for (const DateType32 payDate : test.payDates)
            AddSchedule(("Schedule " + std::to_string(++number)).c_str(), payDate, 0);
        EXPECT_EQ(StatusOf(), test.status) << test.payDates.size();
        // The pane is closed before the rows are deleted behind its back, and the company is
        // reopened afterwards so that the next case starts from the stored, empty table. Without
        // this the schedules of one case would count in the next.
        host.ClosePane();
        Sql("DELETE FROM pay_schedule;");
        Reopen();
    }
}

TEST_F(PayDatesPane, OffersTheFirstPayScheduleToACompanyWithout) {
    // The script has to exist before the click, since it is what answers the window that the click
    // brings up.
    const standin::FormScript script([](const standin::FormDriver& window) {
        EXPECT_EQ(window.Title(), "Start a payroll");
        window.Click("Add a pay schedule");
    });
    const standin::FormDriver form = Show().Form();
    EXPECT_TRUE(form.IsVisible(103) && form.IsVisible(104) && form.IsVisible(107));
    EXPECT_FALSE(form.IsVisible(106));

    // 102 is the button whose caption reads Start or Resume Scheduled Payroll in the tests below.
    // Without a schedule it leads to the window handled by the script.
    form.Click(102);
    // Runs the messages still waiting after the click, so that the window count and the notice are
    // checked when their work is done.
    standin::ProcessAppMessages();

    EXPECT_EQ(script.WindowCount(), 1);
    EXPECT_THAT(user.notices, ElementsAre("Velquin would open the list of pay schedules."));
}

TEST_F(PayDatesPane, WarnsOfAScheduleWithoutEmployees) {
    AddSchedule("Empty", "2024-06-14"_date, 0);

    Show().Form().Click("Start Scheduled Payroll");

    EXPECT_THAT(user.warnings, ElementsAre(HasSubstr("You have not assigned any employees")));
    EXPECT_TRUE(user.notices.empty());
}

TEST_F(PayDatesPane, LendsItsNextDateToAFormField) {
    CDashPayDates pane;
    // The caller owns the binder. It reads and writes the date of a pane that was not shown, and
    // starts from a zero date.
    const std::unique_ptr<FOBinder<DateType32>> binder(pane.NextDateBinder());
    EXPECT_TRUE(binder->GetValue().IsZero());

    EXPECT_EQ(binder->SetValue("2024-06-14"_date, {}), S_OK);
    EXPECT_EQ(binder->GetValue(), "2024-06-14"_date);
    EXPECT_EQ(binder->GetValueSize(), 4U);
}

TEST_F(PayDatesPane, DeletesAScheduleFromItsMenuAndShowsTheRest) {
    AddSchedule("Unused", "2024-06-14"_date, 0);
    AddSchedule("Used", "2024-06-21"_date);
    const standin::FormDriver form = Show().Form();

    // One click gives Unused, Used and the second reverses it, so the schedule to delete stands on
    // row 1 although it was added first.
    form.ClickHeader(kName);
    form.ClickHeader(kName);
    EXPECT_THAT(form.List().ColumnTexts(kName), ElementsAre("Used", "Unused"));
    // The single yes is meant for deleting Unused.
    user.answers = {true};
    form.SelectRow(1);
    EXPECT_TRUE(form.ChooseMenuItem("Delete the selected pay schedule"));
    // Used has moved up to row 0 by now. Its employee refers to it, so the choice ends in the
    // warning and the row stays.
    form.SelectRow(0);
    form.ChooseMenuItem("Delete the selected pay schedule");

    EXPECT_THAT(form.List().ColumnTexts(kName), ElementsAre("Used"));
    EXPECT_THAT(user.warnings, ElementsAre(HasSubstr("in use")));
}

TEST_F(PayDatesPane, OpensTheWindowsThatMakeAScheduleAndEditTheSelectedOne) {
    AddSchedule("Weekly", "2024-06-14"_date);
    const standin::FormDriver form = Show().Form();
    form.SelectRow(0);
    EXPECT_TRUE(form.ChooseMenuItem("New pay schedule"));
    EXPECT_TRUE(form.ChooseMenuItem("Edit the selected pay schedule"));
    EXPECT_THAT(user.notices, ElementsAre(HasSubstr("the New Payroll Schedule window"),
                                          HasSubstr("the Edit Payroll Schedule window for Weekly")));
}

TEST_F(PayDatesPane, AServiceThatPaysTheTaxesChecksTheSubscriptionBeforeAPayroll) {
    standin::Subscription subscription = standin::PaidSubscription(FSService::Assisted);
    subscription.taxTableVersion = "";
    // The notice checked below depends on the stored subscription, so the test stops here if it
    // was not saved.
    ASSERT_TRUE(standin::SaveSubscription(subscription).Succeeded());
    AddSchedule("Weekly", "2024-06-14"_date);
    const standin::FormDriver form = Show().Form();
    form.SelectRow(0);
    form.Click("Start Scheduled Payroll");
    // There is one notice, about the connection, and none about opening the scheduled payroll: the
    // check comes first and takes its place.
    EXPECT_THAT(user.notices, ElementsAre(HasSubstr("a connection to the payroll service")));
}

}  // namespace

namespace {

class PayDatesInProgress : public PayrollTest {};

TEST_F(PayDatesInProgress, AScheduleWhosePayrollIsUnderWayIsToBeResumed) {
    const auto weekly = standin::AddElement<CPaySchedule>(
        "Weekly",
        {.frequency = PayFrequency::Weekly, .periodEnd = "2024-07-13"_date, .payDate = "2024-07-19"_date});
    standin::AddElement<CPaySchedule>(
        "Monthly",
        {.frequency = PayFrequency::Monthly, .periodEnd = "2024-07-31"_date, .payDate = "2024-08-02"_date});
    // The paycheck is dated 2024-06-07 and the schedule's next pay date is 2024-07-19; what ties
    // the two together here is the employee, who is on the weekly schedule.
    standin::Paycheck paycheck = MakePaycheck("2024-06-07"_date, {{salary, "1000"_usd}});
    paycheck.employee =
        standin::AddElement<CName>("Ann Lee", {.type = NameType::Employee, .paySchedule = weekly.GetRecNum()})
            .GetRecNum();
    const TransPtrType begun = standin::Record(paycheck);
    // Marks the recorded paycheck as unfinished directly in the table, before the pane is shown
    // and reads it.
    Sql(Util::FormatString("UPDATE es_paycheck_header SET in_progress_bool = 1 WHERE transaction_id = %u;",
                           begun)
            .c_str());

    velhost::OpenPane& pane = host.ShowPane(velhost::PaneNamed("pay-dates"));
    const standin::FormDriver form = pane.Form();

    EXPECT_THAT(form.List().ColumnTexts(kStatus), ElementsAre("In Progress", "7 Weeks"));
    // No row has been selected by the test yet; the caption already follows the first row, Weekly,
    // which has the earlier pay date.
    EXPECT_EQ(form.Text(102), "Resume Scheduled Payroll");
    // Neither pay date is near, so it is the payroll under way that makes the pane Due.
    EXPECT_EQ(pane.UpdateStatus(), PayrollCenter::Status::Due);
    form.SelectRow(1);
    EXPECT_EQ(form.Text(102), "Start Scheduled Payroll");

    // A sort puts another schedule on the selected row, and the caption follows it.
    form.SelectRow(0);
    form.ClickHeader(kName);
    EXPECT_THAT(form.List().ColumnTexts(kName), ElementsAre("Monthly", "Weekly"));
    EXPECT_EQ(form.Text(102), "Start Scheduled Payroll");
    // The reversed order brings Weekly back to row 0, and the caption changes with it without a
    // new selection.
    form.ClickHeader(kName);
    EXPECT_EQ(form.Text(102), "Resume Scheduled Payroll");
}

}  // namespace
