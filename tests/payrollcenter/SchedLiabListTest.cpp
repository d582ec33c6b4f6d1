/*
 * Tests the list of scheduled liability payments: the text of a due date, the reminders built from
 * ticked rows and the question asked before they are handed over. The first part calls the list's
 * static functions with events and payments made by hand. The pane test then ticks rows in the
 * sample company, answers the question and reads the resulting document from a file in the home
 * directory.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/SampleCompanyTest.h"

#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>

#include <standin/base/ClockControl.h>
#include <standin/company/Lists.h>

#include <ctime>

using testing::ElementsAre;

namespace {

// Gives the local time as seconds. The tm structure counts months from 0 and years from 1900, so
// March 2024 becomes 2 and 124, and -1 for tm_isdst leaves it to mktime to work out daylight
// saving time.
std::uint32_t LocalTime(DateType32 day, int hour, int minute) {
    std::tm local{.tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day.GetDay(),
                  .tm_mon = day.GetMonth() - 1,
                  .tm_year = day.GetYear() - 1900,
                  .tm_isdst = -1};
    return static_cast<std::uint32_t>(std::mktime(&local));
}

TEST(SchedLiabListTest, TheReminderDocumentIsCompactJsonWithItsKeysInOrder) {
    PayLiabilityReminderEvent event;
    event.setDueDate("04/15/2024");
    event.setAmount("1,200.00");
    event.setPayementName("Federal \"941\"");
    event.settPaymentMethod("E-pay");
    event.setPaymentPeriod("March 2024");
    // The keys come in a fixed order that differs from the order of the setters. Slashes and
    // quotes are escaped, and the closing line break makes the document one line of a file.
    EXPECT_EQ(
        SchedLiabListCtrl::BuildReminderJson({event}),
        "{\"PayLiabilityReminderEventList\":[{\"DueDate\":\"04\\/15\\/2024\",\"PaymentMethod\":\"E-pay\","
        "\"PaymentName\":\"Federal \\\"941\\\"\",\"PaymentPeriod\":\"March 2024\","
        "\"PaymentAmount\":\"1,200.00\"}]}\n");
    // Without events the list is an empty string, not an empty array, so a reader of the document
    // has to accept both forms.
    EXPECT_EQ(SchedLiabListCtrl::BuildReminderJson({}), "{\"PayLiabilityReminderEventList\":\"\"}\n");

    PayLiabilityReminderEvent moved = std::move(event);
    // The source keeps its payment method after the move, so moving an event leaves a copy behind.
    EXPECT_EQ(event.getPaymentMethod(), "E-pay");
    EXPECT_EQ(moved.getPaymentMethod(), "E-pay");
}

}  // namespace

namespace {

class SchedLiabList : public SampleCompanyTest {
protected:
    standin::FormDriver Pane() { return host.ShowPane(velhost::PaneNamed("liabilities")).Form(); }
};

TEST_F(SchedLiabList, AnEPaymentShowsTheHourOfItsDueDateAsAClockDoes) {
    const CPaymentTemplate ePayment(
        standin::FindRecordNumber(EdListTypeType::PaymentTemplate, "Federal 941/944/943"));
    UpcomingPayment payment;
    payment.SetPaymentTemplate(ePayment);
    payment.SetDueDate("2024-03-15"_date);
    // The payments are due at half past, and the minutes are dropped, not rounded: 14:30 shows as
    // 2PM. Hour 0 must read 12AM and hour 12 must read 12PM.
    for (const auto& [hour, shown] : std::vector<std::pair<int, const char*>>{
             {0, "03/15/24 12AM"}, {9, "03/15/24 9AM"}, {12, "03/15/24 12PM"}, {14, "03/15/24 2PM"}}) {
        payment.SetDueDateDateTime(LocalTime("2024-03-15"_date, hour, 30));
        EXPECT_EQ(SchedLiabListCtrl::DueDateText(&payment), shown) << hour;
    }
    // The due time is still set, but without an e-payment template the text ends at the date.
    payment.SetPaymentTemplate({});
    EXPECT_EQ(SchedLiabListCtrl::DueDateText(&payment), "03/15/24");
}

TEST_F(SchedLiabList, RemindersAreOfferedOnceARowIsTickedAndHandOverTheTickedRowsAfterAsking) {
    const standin::FormDriver pane = Pane();
    // Reads the menu anew on each call, so the same function serves before and after the ticks.
    const auto enabled = [&pane] {
        std::vector<bool> items;
        for (const standin::DrawnMenuItem& item : pane.Menu(SchedLiabListCtrl::kReminderMenu))
            items.push_back(item.enabled);
        return items;
    };
    EXPECT_THAT(enabled(), ElementsAre(false, false));
    pane.ClickCell(0, SchedLiabListCtrl::kTick);
    pane.ClickCell(6, SchedLiabListCtrl::kTick);
    EXPECT_THAT(enabled(), ElementsAre(true, true));

    // The first answer is no: the choice returns false, and the second attempt has to ask again.
    user.answers = {false, true};
    EXPECT_FALSE(pane.ChooseMenuItem(SchedLiabListCtrl::kAddReminders));
    EXPECT_TRUE(pane.ChooseMenuItem(SchedLiabListCtrl::kAddReminders));
    ASSERT_EQ(user.questions.size(), 2U);
    // Rows 0 and 6 are named in the order of the list, with the due date in full and not in the
    // short form of the column.
    EXPECT_THAT(user.questions[0],
                testing::HasSubstr("<li><b>Health Insurance</b> due on <b>05/10/2024</b></li>"
                                   "<li><b>State Retirement Savings</b> due on <b>06/10/2024</b>"));
    const std::string sent = ReadFile(home.Path() + "/Reminders.jsonl");
    EXPECT_THAT(sent, testing::HasSubstr("\"DueDate\":\"05\\/10\\/2024\",\"PaymentMethod\":\"Check\","
                                         "\"PaymentName\":\"Health Insurance\""));
}

}  // namespace

namespace {

// The question carries markup of its own, so a name must be escaped before it goes in: "<b>"
// becomes "&lt;b&gt;" and "&" becomes "&amp;". The function returns the user's answer, here yes
// and then no.
TEST_F(SchedLiabList, TheReminderQuestionShowsAPaymentsNameAsText) {
    PayLiabilityReminderEvent event;
    event.setPayementName("Dues <b>& fees</b>");
    event.setDueDate("04/15/2024");
    user.answers = {true, false};
    EXPECT_TRUE(
        SchedLiabListCtrl::ConfirmLiabilityReminderSendFromUser(LiabilityReminderAction::Add, {event}));
    EXPECT_THAT(
        user.questions.at(0),
        testing::HasSubstr("<li><b>Dues &lt;b&gt;&amp; fees&lt;/b&gt;</b> due on <b>04/15/2024</b></li>"));
    EXPECT_FALSE(
        SchedLiabListCtrl::ConfirmLiabilityReminderSendFromUser(LiabilityReminderAction::Export, {event}));
    // The whole text is compared: the question for an export does not list the payments, unlike
    // the one for adding reminders.
    EXPECT_EQ(user.questions.at(1), "Liability payment reminder\nExport reminders of the selected payments?");
}

}  // namespace
