/*
 * Drives the liabilities pane from listing what is owed to recording the checks that pay it. Most
 * tests share the LiabilitiesPane fixture: they tick rows, press Pay, let a FormScript answer the
 * windows that open, and then compare the new checks and the remaining rows. A script and the
 * user's answers must be in place before the click that opens a window. Further tests let a second
 * user change the company while panes are open. Two more fixtures at the end pay through the
 * velhost command line and pay a tax that goes out with its form.
 */
#include "app/Errors.h"
#include "app/FormActions.h"
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "support/ComFaults.h"
#include "support/OtherUser.h"
#include "support/PayrollTest.h"
#include "support/Process.h"
#include "support/SampleCompanyTest.h"
#include "support/WatchedPane.h"

#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>

#include <standin/company/Lists.h>
#include <standin/company/Preferences.h>
#include <standin/company/Transactions.h>
#include <standin/forms/FormScript.h>
#include <standin/payroll/PayrollFormProcessor.h>
#include <standin/payroll/TaxForms.h>
#include <velquin/company/TransTag.h>
#include <velquin/component/RulesEnums.h>
#include <velquin/forms/FormWin.h>
#include <velquin/payroll/BusinessObjects.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Column = SchedLiabListCtrl::ColumnIndex;
constexpr FormObjId kPay = CDashPayLiabScheduler::kPayNowButton;
constexpr FormObjId kTotal = SchedLiabListCtrl::kTotalObject;

/// The sample company on Monday, 2024-06-10: paid up to five weeks before.
class LiabilitiesPane : public SampleCompanyTest {
protected:
    // Showing a pane that is already open keeps its ticks, and Pay() with no rows relies on that.
    standin::FormDriver Pane() { return host.ShowPane(velhost::PaneNamed("liabilities")).Form(); }

    // Shares its name with the alias above. Functions are ignored when a name before :: is looked
    // up, so Column::kTick still finds the alias.
    std::vector<std::string> Column(int column) { return Pane().List().ColumnTexts(column); }

    // A check has several lines with the same transaction number, and the set reduces them to one
    // id.
    static std::set<TransPtrType> CheckIds() {
        TCritType criteria;
        criteria.SetView({TVIEW_LIABCHECK});
        std::set<TransPtrType> ids;
        EXPECT_TRUE(standin::ForEachLine(criteria, [&ids](const TargType& line) {
                        ids.insert(line.GetTransRecNum());
                    }).Succeeded());
        return ids;
    }

    /// The liability checks that the test has recorded.
    std::vector<TransTag> LiabilityChecks() const {
        // The set hands out ids in ascending order, so checks with higher record numbers come
        // later; tests that look at the first or last check depend on it.
        std::vector<TransTag> checks;
        for (const TransPtrType id : CheckIds())
            if (!sampleChecks.contains(id)) {
                EXPECT_TRUE(TransTag::ReadTrans(id, TVIEW_LIABCHECK, &checks.emplace_back()).Succeeded());
            }
        return checks;
    }

    // Read while the fixture is built, before the test body runs, so a check that is not in it was
    // recorded by the test.
    const std::set<TransPtrType> sampleChecks = CheckIds();

    /// Ticks the rows, or with none leaves the ticks as they are, clicks Pay and records each check that
    /// opens, if the user agrees.
    int Pay(std::initializer_list<int> rows, bool agree = true) {
        const standin::FormDriver pane = Pane();
        // A click switches the tick, so a row that is already ticked must not be passed again.
        for (const int row : rows) pane.ClickCell(row, Column::kTick);
        pane.SelectRow(rows.size() == 0 ? 0 : *rows.begin());
        int windows = 0;
        // Set up before the click on Pay, because the windows open and are answered during that
        // click.
        const standin::FormScript script([&](const standin::FormDriver& window) {
            // One window can ask about several checks in turn. Each OK queues one answer for its
            // question and counts once, so the result is the number of checks put to the user,
            // recorded or not.
            while (window.IsOpen()) {
                ++windows;
                user.answers.push_back(agree);
                window.Click(kOkButton);
            }
        });
        pane.Click(kPay);
        return windows;
    }
};

// Counted from 2024-06-10: 06/12 is 2 days away and 06/17 is 7. 07/10 is 30 days away, which is 4
// whole weeks, and 07/31 is 51 days, which is 7.
TEST_F(LiabilitiesPane, ShowsWhatIsOverdueDueAndUpcomingByDueDate) {
    EXPECT_THAT(Column(Column::kDueIn),
                ElementsAre("Overdue", "Overdue", "Overdue", "Overdue", "Overdue", "Due", "Due", "2 Days",
                            "7 Days", "4 Weeks", "4 Weeks", "5 Weeks", "7 Weeks", "7 Weeks"));
    EXPECT_THAT(Column(Column::kDueDate),
                ElementsAre("05/10/24", "05/10/24", "05/15/24", "05/15/24 12AM", "05/30/24 12AM", "06/10/24",
                            "06/10/24", "06/12/24 12AM", "06/17/24", "07/10/24", "07/10/24", "07/15/24",
                            "07/31/24 12AM", "07/31/24 12AM"));
    EXPECT_THAT(Column(Column::kMethod),
                ElementsAre("Check", "Check", "Check", "E-pay", "E-pay", "Check", "Check", "E-pay", "Check",
                            "Check", "Check", "Check", "E-pay/file", "E-pay"));
    const standin::DrawnList list = Pane().List();
    EXPECT_EQ(list.rows[0][Column::kDueIn].icon, StatusIcon::Overdue);
    EXPECT_EQ(list.rows[5][Column::kDueIn].icon, StatusIcon::Attention);
    EXPECT_EQ(list.rows[7][Column::kDueIn].icon, StatusIcon::None);
    // One overdue row is enough to make the whole pane report Overdue, although later rows are
    // merely due or upcoming.
    EXPECT_EQ(host.ShownPane()->UpdateStatus(), PayrollCenter::Status::Overdue);
}

TEST_F(LiabilitiesPane, TicksAddUpToTheTotalAndTheAmountOpensTheDetails) {
    const standin::FormDriver pane = Pane();
    EXPECT_EQ(pane.Text(kTotal), "0.00");
    pane.ClickCell(0, Column::kTick);
    // A click on the name ticks like one on the box: 346 + 346 = 692. The click on the period of
    // the same row then takes its tick away.
    pane.ClickCell(5, Column::kName);
    EXPECT_EQ(pane.Text(kTotal), "692.00");
    pane.ClickCell(5, Column::kPeriod);
    EXPECT_EQ(pane.Text(kTotal), "346.00");

    std::vector<std::string> details;
    const standin::FormScript script([&](const standin::FormDriver& window) {
        details = window.List().ColumnTexts(0);
        EXPECT_EQ(window.Text(102), "346.00");
        EXPECT_EQ(window.Text(104), "Payable To: Seacliff Health Plan");
    });
    pane.SelectRow(0);
    // The amount opens the details instead of switching the tick, so the total stays at 346.00.
    pane.ClickCell(0, Column::kAmount);
    EXPECT_EQ(pane.Text(kTotal), "346.00");
    ASSERT_GE(details.size(), 3U);
    EXPECT_EQ(details.front(), "Health Insurance");
    EXPECT_EQ(details.back(), "Total Health Insurance");
    EXPECT_EQ(details[1], "   Paycheck");
}

TEST_F(LiabilitiesPane, PayingARowRecordsOneBalancedCheckForExactlyItsAmount) {
    // Rows count from 0, so this is the fourth one, due on 05/15/24.
    const std::vector<std::string> before = Pane().List().RowTexts(3);
    EXPECT_EQ(Pay({3}), 1);
    // Once the payroll is locked, the host says whether it has outgrown what it may do.
    EXPECT_EQ(standin::PayrollOverflowChecks(), 1);

    const std::vector<TransTag> checks = LiabilityChecks();
    ASSERT_EQ(checks.size(), 1U);
    const TransTag& check = checks[0];
    // The source line holds what leaves the bank account as a negative amount, hence the negation.
    EXPECT_EQ(BalNegate(check.Source().GetAmount()), "2983.05"_usd);
    EXPECT_EQ(check.GetMaster().GetDate(), kToday);
    EXPECT_EQ(check.GetMaster().GetAccrualPeriodBeginDate(), "2024-05-08"_date);
    EXPECT_EQ(check.Source().GetThruDate(), "2024-05-10"_date);
    EXPECT_EQ(check.GetNumTargets(), 5);
    EXPECT_TRUE(check.GetMaster().Data().isEPayment);
    EXPECT_FALSE(check.Source().GetToBePrinted());

    // The paid row is gone, 14 - 1 = 13, and another has moved up into its place.
    EXPECT_EQ(Column(Column::kAmount).size(), 13U);
    EXPECT_NE(Pane().List().RowTexts(3), before);
    // Reopening the company and closing the pane forces the list to be built from what was stored,
    // not from what the pane remembers.
    Reopen();
    host.ClosePane();
    EXPECT_EQ(Column(Column::kAmount).size(), 13U);
    EXPECT_THAT(Column(Column::kDueIn), testing::Contains("Overdue").Times(4));
}

TEST_F(LiabilitiesPane, APayeesRowsOfAUserDefinedTemplateInOneYearGoOnOneCheck) {
    // The refusal of the first check ends the run, so one question is counted and not two. No row
    // may disappear.
    EXPECT_EQ(Pay({0, 2, 5}, /*agree=*/false), 1);
    EXPECT_TRUE(LiabilityChecks().empty());
    EXPECT_EQ(Column(Column::kAmount).size(), 14U);

    // The three rows are still ticked. Rows 0 and 5 go to one payee, 346 + 346 = 692.00, and row 2
    // makes the second check of 909.18. That leaves 14 - 3 = 11 rows.
    EXPECT_EQ(Pay({}, /*agree=*/true), 2);
    std::vector<BalType> paid;
    for (const TransTag& check : LiabilityChecks()) paid.push_back(BalNegate(check.Source().GetAmount()));
    EXPECT_THAT(paid, ElementsAre("692.00"_usd, "909.18"_usd));
    EXPECT_EQ(Column(Column::kAmount).size(), 11U);
}

TEST_F(LiabilitiesPane, WhatWasPaidInPartOrTooMuchBeforeLeavesTheRestToPayToTheCent) {
    const CCPayItem withholding(standin::FindRecordNumber(EdListTypeType::PayItem, "Federal Withholding"));
    const CPaymentTemplate federal = withholding.GetPaymentTemplate();
    const RecordNumber treasury = federal.GetVendor().GetRecNum();
    const RecordNumber bank = standin::FindRecordNumber(EdListTypeType::Account, "Checking");
    // Pays one item of the federal template and not the whole row, with the accrual period of row
    // 3, so the other items of that period stay owed.
    const auto payWithholding = [&](const BalType& amount) {
        standin::Record(
            standin::LiabilityCheck{.payee = treasury,
                                    .date = kToday,
                                    .lines = {{.item = withholding.GetRecNum(), .amount = amount}},
                                    .periodBegin = "2024-05-08"_date,
                                    .periodEnd = "2024-05-10"_date,
                                    .bankAccount = bank,
                                    .paymentTemplate = federal.GetRecNum()});
    };
    // The period's 2,983.05 is paid in part, and then its withholding more than in full: the next period's
    // withholding, in the same quarter, takes what is over.
    payWithholding("500.01"_usd);
    // 2,983.05 - 500.01 = 2,483.04.
    EXPECT_EQ(Pane().List().RowTexts(3).at(Column::kAmount), "2,483.04");
    payWithholding("5000.00"_usd);
    const std::string nextLeft = Pane().List().RowTexts(4).at(Column::kAmount);
    // 3,113.61 is what the next period would owe if nothing were carried over from the one before.
    EXPECT_NE(nextLeft, "3,113.61");
    EXPECT_EQ(Pay({4}), 1);
    const std::vector<TransTag> checks = LiabilityChecks();
    // Two checks recorded directly and one by the pane. The pane's check has the highest record
    // number and so comes last, and it must match the amount shown in the row.
    ASSERT_EQ(checks.size(), 3U);
    EXPECT_EQ(Money2Str(BalNegate(checks.back().Source().GetAmount())), nextLeft.c_str());
    EXPECT_THAT(Column(Column::kDueIn),
                ElementsAre("Overdue", "Overdue", "Overdue", "Overdue", "Due", "Due", "2 Days", "7 Days",
                            "4 Weeks", "4 Weeks", "5 Weeks", "7 Weeks", "7 Weeks"));
}

TEST_F(LiabilitiesPane, NothingTickedIsSaidAndNothingIsWritten) {
    Pane().Click(kPay);
    EXPECT_THAT(user.warnings, ElementsAre("You must first select an item from the list."));
    EXPECT_TRUE(LiabilityChecks().empty());
    // The click must stop before the payroll is locked, since the host's check would be counted
    // once it is.
    EXPECT_EQ(standin::PayrollOverflowChecks(), 0);
}

TEST_F(LiabilitiesPane, AHeaderClickSortsAndAnswersZeroAndTheMessageLiesOnThePanel) {
    // A pane of the test's own, not the host's, so that its answer to each message can be
    // observed.
    CDashPayLiabScheduler pane;
    const WatchedPane watched(pane);
    watched.Form().ClickHeader(Column::kAmount);
    EXPECT_EQ(watched.AnswerTo(FormEvent::HeaderClick), 0);
    // The sort names a column by its id, which is its index plus one.
    EXPECT_EQ(watched.Form().List().sort.columnId, Column::kAmount + 1);
    EXPECT_EQ(watched.Form().Object(102).colors,
              (FormColors{GetLumoColor(LumoColor::Text), GetLumoColor(LumoColor::Panel)}));
}

/// Pays the second liability from a pane of its own, as another user does.
void PayTheSecondRow() {
    velhost::OpenPane theirs(velhost::PaneNamed("liabilities"));
    // The second pane gets a user of its own, so its question does not use up an answer queued for
    // the test's user.
    ScriptedUser theirUser;
    theirUser.answers = {true};
    const standin::FormScript script([](const standin::FormDriver& window) { window.Click(kOkButton); });
    theirs.Show().Form().ClickCell(1, Column::kTick);
    theirs.Form().SelectRow(1);
    theirs.Form().Click(kPay);
}

/// The record number of the company's newest paycheck, or 0 when its lines cannot be read.
TransPtrType NewestPaycheck() {
    TCritType paychecks;
    paychecks.SetView({TVIEW_PAYCHECK});
    // Also stays 0 when there are no paychecks, so callers must check for it before deleting
    // anything.
    TransPtrType newest = 0;
    const bool read = standin::ForEachLine(paychecks, [&newest](const TargType& line) {
                          // The highest record number counts as the newest, whatever order the
                          // lines arrive in.
                          newest = std::max(newest, line.GetTransRecNum());
                      }).Succeeded();
    return read ? newest : 0;
}

TEST_F(LiabilitiesPane, WhatAnotherUserPaidMeanwhileIsNotPaidAgain) {
    const standin::FormDriver pane = Pane();
    // Ticked before the other user pays, so this pane goes on with rows that are out of date.
    pane.ClickCell(1, Column::kTick);
    pane.SelectRow(1);
    {
        // Kept in a block of its own, so the other user has finished before this pane goes on.
        const OtherUser other(host, PayTheSecondRow);
    }
    user.answers = {true};
    const standin::FormScript script([](const standin::FormDriver& window) { window.Click(kOkButton); });
    pane.Click(kPay);
    // The one check is the other user's. The click below the stale tick must add none and must
    // explain itself.
    ASSERT_EQ(LiabilityChecks().size(), 1U);
    ASSERT_FALSE(user.warnings.empty());
    EXPECT_THAT(user.warnings.back(), HasSubstr("Another user has paid or changed these liabilities"));
}

/// After the user's refresh, the panes that stayed open show what panes opened afresh show.
TEST_F(LiabilitiesPane, ARefreshShowsWhatAnotherUserPaidOrDeleted) {
    const auto refresh =
        std::ranges::find(velhost::AllFormActions(), std::string_view("refresh"), &velhost::FormAction::name);
    // The iterator is dereferenced in the loop below, so a missing action has to end the test
    // here.
    ASSERT_NE(refresh, velhost::AllFormActions().end());
    const auto texts = [](const standin::FormDriver& pane) {
        const standin::DrawnList list = pane.List();
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < static_cast<int>(list.rows.size()); ++row) rows.push_back(list.RowTexts(row));
        return rows;
    };
    // Looked up before the changes, because the second one deletes exactly this paycheck.
    const TransPtrType newest = NewestPaycheck();
    ASSERT_NE(newest, 0);
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a liability paid", PayTheSecondRow},
        {"a paycheck deleted",
         [newest] { velhost::Require(standin::DeleteTransaction(newest, TVIEW_PAYCHECK)); }},
    };
    for (const Change& change : changes) {
        // Opened and read before the change is made, so that they really have something to catch
        // up with.
        std::vector<std::unique_ptr<velhost::OpenPane>> panes;
        for (const char* name : {"liabilities", "payrolls", "payments"})
            panes.push_back(std::make_unique<velhost::OpenPane>(velhost::PaneNamed(name)));
        std::vector<std::vector<std::vector<std::string>>> before;
        for (const auto& pane : panes) before.push_back(texts(pane->Show().Form()));
        {
            const OtherUser other(host, change.make);
        }
        for (const auto& pane : panes) {
            refresh->run(pane->Form(), "");
            // A pane opened now reads the company as it is and sets the standard for the refreshed
            // one.
            velhost::OpenPane fresh(velhost::PaneNamed(pane->Name()));
            EXPECT_EQ(texts(pane->Form()), texts(fresh.Show().Form())) << change.name << ", " << pane->Name();
        }
        // Guards the comparison above, which would also hold if the change had done nothing. The
        // first pane is the liabilities pane, which both changes must affect.
        EXPECT_NE(texts(panes.front()->Form()), before.front()) << change.name;
    }
}

/// A pane whose model can no longer show every line closes, as one whose model could not be built does.
TEST_F(LiabilitiesPane, ClosesWhenItsModelFailsToFollowAChange) {
    const TransPtrType newest = NewestPaycheck();
    ASSERT_NE(newest, 0);
    velhost::OpenPane pane(velhost::PaneNamed("liabilities"));
    ASSERT_TRUE(pane.Show().Form().IsOpen());
    ComFaults faults;
    // Set after the pane has been shown, so its first build succeeds and it is the update after
    // the deletion that fails.
    faults.Fail("raw_GetPaymentPeriod");
    velhost::Require(standin::DeleteTransaction(newest, TVIEW_PAYCHECK));
    EXPECT_FALSE(pane.Form().IsOpen());
}

TEST_F(LiabilitiesPane, WithoutAPreferredAccountPaysFromTheOnlyBankOrAsksWhichOne) {
    // With no preferred account and a single bank account, the payment goes ahead at once: one
    // window, and that is the check.
    ASSERT_TRUE(standin::ChangePreferences([](standin::Preferences& preferences) {
                    preferences.payLiabilityAccount = 0;
                }).Succeeded());
    EXPECT_EQ(Pay({3}), 1);

    standin::AddElement<CAccnt>("Savings");
    const standin::FormDriver pane = Pane();
    pane.ClickCell(0, Column::kTick);
    pane.SelectRow(0);
    std::vector<std::string> offered;
    const standin::FormScript script([&](const standin::FormDriver& window) {
        // An empty list marks the first window, which asks for the account. Later windows are
        // checks to be agreed to, so the answer is queued for them alone.
        if (offered.empty()) {
            offered = window.Choices(101);
            window.Choose(101, "Savings");
        } else {
            user.answers.push_back(true);
        }
        window.Click(kOkButton);
    });
    pane.Click(kPay);
    EXPECT_THAT(offered, ElementsAre("Checking", "Savings"));
    const std::vector<TransTag> checks = LiabilityChecks();
    ASSERT_EQ(checks.size(), 2U);
    EXPECT_EQ(checks[0].Source().GetAccount().GetName(), "Checking");
    EXPECT_EQ(checks[1].Source().GetAccount().GetName(), "Savings");
}

TEST_F(LiabilitiesPane, AnEPaymentOnThePreferredScheduleIsDueWhenThatScheduleSays) {
    CPaymentTemplate federal = standin::FindElement<CPaymentTemplate>("Federal 941/944/943");
    ASSERT_TRUE(federal.IsValid());
    federal.SetUsesPreferredDates(true);
    // The quarterly schedule replaces the separate due dates of the pay periods, so the second
    // quarter's federal taxes come together in one row.
    federal.SetUserFrequency(FileAndPayUserFrequencyType::Quarterly);
    federal.Change().userScheduleNumber = 31;
    ASSERT_TRUE(federal.Save().Succeeded());

    const standin::DrawnList list = Pane().List();
    std::vector<std::pair<std::string, std::string>> federalRows;
    for (const standin::DrawnRow& row : list.rows)
        if (row[Column::kName].text == "Federal 941/944/943")
            federalRows.emplace_back(row[Column::kDueDate].text, row[Column::kPeriod].text);
    EXPECT_THAT(federalRows, ElementsAre(std::pair{"07/31/24 12AM", "04/01/2024 - 06/30/2024"}));
}

TEST_F(LiabilitiesPane, ADoubleClickTicksItsRowAndPaysWhatIsTicked) {
    const standin::FormDriver pane = Pane();
    pane.ClickCell(3, Column::kTick);
    user.answers = {true, true};
    const standin::FormScript script([](const standin::FormDriver& window) {
        while (window.IsOpen()) window.Click(kOkButton);
    });
    // Row 3 is ticked already and the double click must leave it so; switching the tick would
    // leave nothing to pay. Row 0 is not ticked, and its double click ticks it first.
    pane.DoubleClickRow(3);
    pane.DoubleClickRow(0);
    const std::vector<TransTag> checks = LiabilityChecks();
    ASSERT_EQ(checks.size(), 2U);
    EXPECT_EQ(BalNegate(checks[0].Source().GetAmount()), "2983.05"_usd);
}

}  // namespace

namespace {

/// velhost, as a new user would try it.
class PayCommand : public testing::Test {
protected:
    // Uses EXPECT because a fatal assertion returns from its function in a way that a constructor
    // does not allow.
    PayCommand() { EXPECT_EQ(Run({"new", "--employees", "5", "--years", "1"}).exitCode, 0); }

    /// With the service's credentials, which an e-payment needs to be paid.
    ProcessResult Run(std::vector<std::string> words) {
        // Put before the command's own words and applied to each run, so due dates are reckoned
        // from the same day as in the pane tests.
        words.insert(words.begin(), {"--today", "2024-06-10"});
        return RunVelhost(home, words, {}, GatewayCredentials());
    }
    std::size_t CountRows() {
        const ProcessResult shown = Run({"--csv", "show", "liabilities"});
        // One line of the output is the header, so 15 line ends mean 14 rows.
        return static_cast<std::size_t>(std::ranges::count(shown.out, '\n')) - 1;
    }

    TempFolder home;
};

TEST_F(PayCommand, PaysARowForGoodAndRefusesWhatItCannotDo) {
    EXPECT_EQ(CountRows(), 14U);

    // Rows count from 1 on the command line. Row 1 exists, but it must not be paid when row 20
    // does not: the count below is still 14.
    const ProcessResult outOfRange = Run({"--yes", "pay", "1", "20"});
    EXPECT_EQ(outOfRange.exitCode, 1);
    EXPECT_THAT(outOfRange.err, HasSubstr("there is no row 20: the list of liabilities has 14"));
    // Without --yes and with no input to agree, the command shows the check, records nothing and
    // fails.
    const ProcessResult declined = Run({"pay", "1"});
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_THAT(declined.err, HasSubstr("Pay to: Seacliff Health Plan\nAmount: 346.00\n"));
    EXPECT_THAT(declined.err, HasSubstr("no liability check was recorded"));
    EXPECT_EQ(CountRows(), 14U);

    // The fourth row is row 3 of the pane tests, with the same 2,983.05.
    const ProcessResult paid = Run({"--yes", "pay", "4"});
    EXPECT_EQ(paid.exitCode, 0) << paid.err;
    EXPECT_THAT(paid.err, HasSubstr("Record a check of 2,983.05 to United States Treasury? Yes."));
    EXPECT_EQ(CountRows(), 13U);
}

}  // namespace

namespace {

/// A state unemployment tax that is paid together with the state's quarterly return.
class FiledWithAForm : public PayrollTest {
protected:
    // Each record needs the one before it: the item refers to the template, and the paycheck owes
    // 30 through the item. The form template is filed electronically from the start, so a test
    // that wants it otherwise changes it.
    FiledWithAForm() {
        // What the controller hands over is what matters here: the host's own workflow is the app's to test.
        standin::SetFormAndPaymentWorkflow({});
        const RecordNumber paymentTemplate =
            standin::AddElement<CPaymentTemplate>("CA unemployment",
                                                  {.type = PaymentTemplateTypeType::RulesDefined,
                                                   .vendor = agency,
                                                   .rulesTemplateId = "CA-UI",
                                                   .rulesFrequencyId = "CA-UI-QUARTERLY",
                                                   .rulesSubmitMethodId = kEPaySubmitMethodId})
                .GetRecNum();
        const RecordNumber unemployment = AddItem("CA Unemployment", {.type = PayItemType::StateUnemployment,
                                                                      .isCompanyPaid = true,
                                                                      .taxLaw = 103,
                                                                      .paymentTemplate = paymentTemplate});
        RecordPaycheck("2024-05-10"_date, {{salary, "1000"_usd}}, {{unemployment, "-30"_usd}});
        VelPayrollTaxFormTemplate form;
        form.SetFormTemplateRulesId("CA-DE9");
        form.SetSubmitMethodRulesId("EFE-EFILE");
        EXPECT_EQ(VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject().Save(form), S_OK);
    }

    // A failed assertion in here leaves this helper and not the test that called it.
    void PayTheOnlyRow() {
        const standin::FormDriver pane = host.ShowPane(velhost::PaneNamed("liabilities")).Form();
        ASSERT_EQ(pane.List().ColumnTexts(Column::kMethod), std::vector<std::string>{"E-pay/file"});
        // A second call may find the row still ticked from the first, and another click would
        // untick it.
        if (!pane.List().rows[0][Column::kTick].checked.value_or(false)) pane.ClickCell(0, Column::kTick);
        pane.SelectRow(0);
        pane.Click(kPay);
    }
    // Separate from the fixture's set-up, so that tests can also try to pay without such an
    // account.
    static void AddEPaymentAccount() {
        standin::AddElement<CAccnt>("Tax account", {.bankNumber = "000123",
                                                    .routingNumber = "121000358",
                                                    .ePaymentType = EFPBankAccountType::Checking});
    }
    // Searches the notices gathered so far, so once a launch has been seen it stays true for the
    // rest of the test.
    bool Launched() const {
        return std::ranges::any_of(user.notices, [](const std::string& notice) {
            return notice.find("the workflow that files the form and pays with it") != std::string::npos;
        });
    }
};

TEST_F(FiledWithAForm, IsSentWithItsFormOnceTheUserAgrees) {
    AddEPaymentAccount();
    // Used in order, one for each attempt. Cancel leaves the row in place, so the second attempt
    // can pay the same one.
    user.choices = {"Cancel", "Continue"};
    PayTheOnlyRow();
    EXPECT_FALSE(Launched());
    PayTheOnlyRow();
    EXPECT_TRUE(Launched());
    ASSERT_EQ(user.questions.size(), 2U);
    EXPECT_EQ(user.questions[1],
              "Employment Development Department receives this payment together with Quarterly Contribution "
              "Return and Report of Wages. Send the form and CA Unemployment now?");
}

TEST_F(FiledWithAForm, WaitsUntilItsFormIsEFiledToo) {
    AddEPaymentAccount();
    auto& forms = VelBusinessObjectFactory::GetVelPayrollTaxFormTemplateBusinessObject();
    // Only the rules' own name of e-filing counts.
    for (const char* paper : {"PRINT", "EFILE"}) {
        std::vector<VelPayrollTaxFormTemplate> saved;
        ASSERT_EQ(forms.GetCollection(saved), S_OK);
        ASSERT_EQ(saved.size(), 1U);
        // Changes the one stored template instead of adding another, so the payment still has a
        // single form to go with. EFILE alone is refused like PRINT; the fixture's EFE-EFILE is
        // what passes.
        saved[0].SetSubmitMethodRulesId(paper);
        ASSERT_EQ(forms.Save(saved[0]), S_OK);
        PayTheOnlyRow();
        EXPECT_FALSE(Launched()) << paper;
        EXPECT_THAT(user.warnings, ElementsAre(HasSubstr("its tax form must be filed electronically too")));
        // Cleared so that the next pass sees its own warning and no other.
        user.warnings.clear();
    }
}

TEST_F(FiledWithAForm, NeedsABankAccountThatCanPayElectronically) {
    // The payment stops with a warning, since no account with e-payment details has been added.
    PayTheOnlyRow();
    EXPECT_FALSE(Launched());
    EXPECT_THAT(user.warnings, ElementsAre(HasSubstr("No bank account is set up for e-payments")));
}

TEST_F(FiledWithAForm, WithoutABankAccountAsksForOneFirst) {
    Sql("UPDATE account SET is_hidden = 1");
    // The accounts are hidden directly in the table, so the company is reopened to read them
    // again.
    Reopen();
    std::string asked;
    const standin::FormScript script([&asked](const standin::FormDriver& window) {
        asked = window.Title();
        // Cancelling the window for the account ends the payment quietly, with neither a launch
        // nor a warning.
        window.Click(kCancelButton);
    });
    PayTheOnlyRow();
    EXPECT_THAT(asked, HasSubstr("account"));
    EXPECT_FALSE(Launched());
    EXPECT_THAT(user.warnings, testing::IsEmpty());
}

}  // namespace
