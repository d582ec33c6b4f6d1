/*
 * Drives the payroll center's two lists of past liability payments, one of all payments and one of
 * e-payments alone, inside a hosted pane. A test first records its payments, through Pay or from a
 * LiabilityCheck built by hand, and then opens a pane by name. It reads back the texts that the
 * list draws, or the notices that a click sends to the user. Rows are addressed by number, so the
 * newest-first order of the unsorted lists decides which payment a click or an expected text
 * belongs to.
 */
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/PayrollTest.h"

#include <tamsel/payrollcenter/CDashPayLiabHistory.h>

#include <standin/company/EFileHistory.h>
#include <standin/company/Users.h>
#include <standin/payroll/Subscription.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using AllColumn = PayLiabHistoryAllPaymentsListCtrl::ColumnIndex;
using EColumn = PayLiabHistoryEPaymentsListCtrl::ColumnIndex;

class LiabilityHistoryPane : public PayrollTest {
protected:
    // Records one liability check for May 2024 with a single withholding line and returns its
    // transaction number, which the tests need to attach e-file events or to alter the stored
    // check.
    TransPtrType Pay(DateType32 date, const char* amount, bool isEPayment = false, bool toPrint = false) {
        standin::LiabilityCheck check =
            MakeLiabilityCheck("2024-05-01"_date, "2024-05-31"_date, {{withholding, Amount(amount)}});
        check.date = date;
        check.isEPayment = isEPayment;
        // An e-payment dated 06/03 settles on 06/06; a paper check keeps an empty settlement date.
        check.settlementDate = isEPayment ? DateAdd(date, 3) : DateType32();
        // The view type has to agree with isEPayment, so both come from the same flag. A test that
        // builds its own e-payment sets the two together as well.
        check.view = isEPayment ? TVIEW_EFPLIABCHECK : TVIEW_LIABCHECK;
        check.state.toBePrinted = toPrint;
        return standin::Record(check);
    }
    // A literal suffix works only on a literal, and here the text arrives as a pointer, so the
    // operator is called by name with the length counted at run time.
    static BalType Amount(const char* text) { return operator""_usd(text, std::strlen(text)); }

    // Shows the pane and returns what it draws at that moment. The form driver is not kept, so a
    // test that also clicks holds a driver of its own.
    standin::DrawnList Payments() { return host.ShowPane(velhost::PaneNamed("payments")).Form().List(); }
    standin::DrawnList EPayments() { return host.ShowPane(velhost::PaneNamed("e-payments")).Form().List(); }
};

// Today is drawn as 06/10/2024, and 180 days before it is 12/13/2023. The payment of 60 on that
// day is therefore the oldest one listed, while the 50 of one day earlier drops out.
TEST_F(LiabilityHistoryPane, ListsTheLastHundredAndEightyDaysNewestFirst) {
    Pay("2023-12-12"_date, "50");
    Pay("2023-12-13"_date, "60");
    Pay(kToday, "70", /*isEPayment=*/true);
    Pay("2024-05-15"_date, "80", false, /*toPrint=*/true);

    const standin::DrawnList list = Payments();
    EXPECT_THAT(list.ColumnTexts(AllColumn::kDate), ElementsAre("06/10/2024", "05/15/2024", "12/13/2023"));
    EXPECT_THAT(list.ColumnTexts(AllColumn::kMethod), ElementsAre("E-Payment", "Check", "Check"));
    EXPECT_THAT(list.ColumnTexts(AllColumn::kStatus), ElementsAre("Done", "To Print", "Done"));
    EXPECT_THAT(list.RowTexts(1), ElementsAre("05/15/2024", "Check", "To Print", "", "05/31/2024", "Treasury",
                                              "Federal Withholding", "Checking", "80.00"));
}

// The payment of 70 to a payee that the clerk may see stays in both lists, which tells a filtered
// list from one that failed to load. Both payments are recorded before the clerk logs in.
TEST_F(LiabilityHistoryPane, LeavesOutPayeesThatTheUserMayNotSee) {
    const auto secret = standin::AddElement<CName>("Secret Agency", {.type = NameType::Vendor});
    Pay(kToday, "70", /*isEPayment=*/true);
    standin::LiabilityCheck hidden =
        MakeLiabilityCheck("2024-05-01"_date, "2024-05-31"_date, {{withholding, "90"_usd}});
    hidden.payee = secret.GetRecNum();
    hidden.isEPayment = true;
    hidden.view = TVIEW_EFPLIABCHECK;
    standin::Record(hidden);
    // Without the restricted user and the login, the expectations below would run with the wrong
    // rights, so a failure here ends the test.
    ASSERT_TRUE(standin::AddUser("Clerk", {.deniedRecords = {secret}}).Succeeded());
    ASSERT_TRUE(standin::LogIn("Clerk").Succeeded());

    EXPECT_THAT(Payments().ColumnTexts(AllColumn::kPayee), ElementsAre("Treasury"));
    EXPECT_THAT(EPayments().ColumnTexts(EColumn::kAmount), ElementsAre("70.00"));
}

// The rows stand newest first: refused is row 0, rejected row 1 and submitted row 2. The expected
// statuses and notices follow that order, the reverse of the order of recording.
TEST_F(LiabilityHistoryPane, AnEPaymentShowsItsLatestAnswerAndARejectionOpens) {
    const TransPtrType submitted = Pay("2024-06-03"_date, "70", true);
    const TransPtrType rejected = Pay("2024-06-04"_date, "80", true);
    const TransPtrType refused = Pay("2024-06-05"_date, "90", true);
    standin::AddEFileEvent(submitted, {"2024-06-04"_date, "AgencySubmit", "EFP1", {}, {}});
    standin::AddEFileEvent(rejected, {"2024-06-05"_date, "AgencyReject", "EFP2", {}, "Wrong account."});
    standin::AddEFileEvent(refused, {"2024-06-06"_date, "EFEReject", "EFP3", {}, "No credentials."});
    const standin::FormDriver form = host.ShowPane(velhost::PaneNamed("e-payments")).Form();

    EXPECT_THAT(form.List().ColumnTexts(EColumn::kStatus),
                ElementsAre("Kestova error", "Agency rejected", "Submitted to agency"));
    // Four clicks leave three notices. The two rejections answer a click on their status with the
    // reason given in the event, and row 2 adds one notice, naming its event, for its two clicks.
    form.ClickCell(0, EColumn::kStatus);
    form.ClickCell(1, EColumn::kStatus);
    form.ClickCell(2, EColumn::kStatus);
    form.ClickCell(2, EColumn::kAuditLink);

    EXPECT_THAT(user.notices, ElementsAre(HasSubstr("No credentials."), HasSubstr("Wrong account."),
                                          HasSubstr("AgencySubmit")));
}

TEST_F(LiabilityHistoryPane, AnEPaymentThatCannotBeReadHidesNoOther) {
    Pay("2024-06-03"_date, "70", true);
    const TransPtrType broken = Pay("2024-06-04"_date, "80", true);
    Pay("2024-06-05"_date, "90", true);
    // A line that names itself as the next one: the check can no longer be read.
    const Util::TString selfLink = Util::FormatString(
        "UPDATE es_liability_payment_lineitem SET next_target_id = target_id WHERE transaction_id = %u",
        broken);
    // Changes the stored lines directly, because a link from a line to itself is not something
    // that Record is asked to produce. Following such a chain from line to line would never reach
    // an end.
    Sql(selfLink.c_str());

    // The 80 is missing, while its neighbours on both sides remain: one unreadable payment must
    // not end the loading of the rest.
    EXPECT_THAT(EPayments().ColumnTexts(EColumn::kAmount), ElementsAre("90.00", "70.00"));
    // Discards what the log gathered on the way, which this test does not examine.
    log.Clear();
}

// Compared as text, "120.00" would come before "80.00", and compared as recorded, where amounts
// are negative, -120 would come before -80. Ascending must mean 80 and then 120, as the user reads
// them.
TEST_F(LiabilityHistoryPane, SortsEPaymentsByTheAmountShown) {
    Pay("2024-06-03"_date, "120", true);
    Pay("2024-06-04"_date, "80", true);
    const standin::FormDriver form = host.ShowPane(velhost::PaneNamed("e-payments")).Form();

    form.ClickHeader(EColumn::kAmount);
    EXPECT_THAT(form.List().ColumnTexts(EColumn::kAmount), ElementsAre("80.00", "120.00"));
    form.ClickHeader(EColumn::kAmount);
    EXPECT_THAT(form.List().ColumnTexts(EColumn::kAmount), ElementsAre("120.00", "80.00"));
}

TEST_F(LiabilityHistoryPane, SortsAllPaymentsBothWays) {
    Pay("2024-06-03"_date, "120", false, /*toPrint=*/true);
    Pay("2024-06-04"_date, "80", true);
    Pay("2024-06-05"_date, "300");
    const standin::FormDriver form = host.ShowPane(velhost::PaneNamed("payments")).Form();

    struct Case {
        AllColumn column;
        std::vector<std::string> ascending;
    };
    // Expected texts after the first click on a column. Two rows tie on method and on status, but
    // they show the same text there, so their order among themselves does not matter.
    const Case cases[] = {
        {AllColumn::kDate, {"06/03/2024", "06/04/2024", "06/05/2024"}},
        {AllColumn::kMethod, {"Check", "Check", "E-Payment"}},
        {AllColumn::kStatus, {"Done", "Done", "To Print"}},
        // The largest amount as recorded, which is negative, first: so the amounts shown ascend.
        {AllColumn::kAmount, {"80.00", "120.00", "300.00"}},
    };
    // One form serves all the cases, so a column's first click comes after another column was left
    // descending. It must still start ascending.
    for (const Case& test : cases) {
        form.ClickHeader(test.column);
        EXPECT_THAT(form.List().ColumnTexts(test.column), testing::ElementsAreArray(test.ascending));
        form.ClickHeader(test.column);
        EXPECT_THAT(form.List().ColumnTexts(test.column),
                    testing::ElementsAreArray(test.ascending.rbegin(), test.ascending.rend()));
    }
}

TEST_F(LiabilityHistoryPane, TakesACheckOffThePrintQueue) {
    Pay("2024-06-03"_date, "120", false, /*toPrint=*/true);
    // Keeps the open pane itself and not just its form, because its status is asked for before and
    // after the command.
    velhost::OpenPane& pane = host.ShowPane(velhost::PaneNamed("payments"));
    EXPECT_EQ(pane.UpdateStatus(), PayrollCenter::Status::Due);
    const standin::FormDriver form = pane.Form();
    // The menu command works on the selected row, so the selection has to come first.
    form.SelectRow(0);

    // The command asks for confirmation while it runs, so the answer must be waiting before the
    // item is chosen.
    user.answers = {true};
    EXPECT_TRUE(form.ChooseMenuItem("Remove from the print queue"));

    // The list is read afresh, since a DrawnList taken earlier would hold the old texts. Leaving
    // the queue makes the check Done and gives it a number, and with no other check waiting the
    // pane's status drops from Due.
    EXPECT_THAT(form.List().RowTexts(0)[AllColumn::kStatus], "Done");
    EXPECT_THAT(form.List().RowTexts(0)[AllColumn::kNumber], testing::Not(IsEmpty()));
    EXPECT_EQ(pane.UpdateStatus(), PayrollCenter::Status::NothingPressing);
}

// A click on "To Send" or "To Print" leads to the place where that work is done, and a click on
// "Done" leads nowhere. Where "To Send" leads depends on whether the subscription includes direct
// deposit.
TEST_F(LiabilityHistoryPane, AStatusThatAsksForActionOpensWhatTakesIt) {
    standin::LiabilityCheck toSend =
        MakeLiabilityCheck("2024-05-01"_date, "2024-05-31"_date, {{directDeposit, "50"_usd}});
    toSend.state.onlineState = OnlineState::Online;
    standin::Record(toSend);
    Pay("2024-06-03"_date, "120", false, /*toPrint=*/true);
    Pay("2024-06-01"_date, "130");
    const standin::DrawnList list = Payments();
    // The clicks below name rows by number, so nothing after this line makes sense unless the
    // three payments stand in this order.
    ASSERT_THAT(list.ColumnTexts(AllColumn::kStatus), ElementsAre("To Send", "To Print", "Done"));

    struct Case {
        bool hasDirectDeposit;
        int row;
        const char* opens;
    };
    for (const auto& [hasDirectDeposit, row, opens] : {
             Case{false, 0, "the direct deposit page"},
             Case{true, 0, "the window that sends payroll data"},
             Case{false, 1, "the window that prints checks for Checking"},
         }) {
        SCOPED_TRACE(opens);
        standin::Subscription subscription = standin::PaidSubscription();
        // The paid subscription includes direct deposit, so the feature is taken out for the cases
        // without it. The same row 0 then opens a page instead of the sending window.
        if (!hasDirectDeposit) subscription.features.erase(FSFeature::DirectDeposit);
        ASSERT_TRUE(standin::SaveSubscription(subscription).Succeeded());
        // Exactly one notice is expected per case, so those of the case before must go.
        user.notices.clear();
        host.ShowPane(velhost::PaneNamed("payments")).Form().ClickCell(row, AllColumn::kStatus);
        EXPECT_THAT(user.notices, ElementsAre(HasSubstr(opens)));
    }
    // The last case left its notice behind, which would hide that a click on "Done" adds none.
    user.notices.clear();
    host.ShowPane(velhost::PaneNamed("payments")).Form().ClickCell(2, AllColumn::kStatus);
    EXPECT_THAT(user.notices, IsEmpty());
}

}  // namespace
