/*
 * Builds the model of upcoming liability payments from paychecks and liability checks, and
 * compares the payments it shows with amounts worked out by hand. Owed lines are filed by payment
 * template and period, then payments made are set against them. Later tests keep one model open
 * while transactions, items, templates or the subscription change, and compare it with a model
 * built afresh. Faults injected into the calls to the rules show when a model must fail and when
 * it leaves lines out. A random walk over such changes ends the tests.
 */
#include "liabilities/LiabilitiesFixture.h"
#include "support/OtherUser.h"
#include "support/Process.h"

#include <standin/base/ClockControl.h>
#include <standin/company/Transactions.h>
#include <standin/payroll/Subscription.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/TransTag.h>
#include <velquin/component/RulesEnums.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Counts the calls without looking at the model, so that a test can compare the number before and
// after a step.
struct Counter : FilingsAndPaymentsListener {
    void OnFilingsAndPaymentsChanged(IFilingsAndPaymentsModel* /*model*/) override { ++calls; }
    int calls = 0;
};

constexpr DateType32 kApril = CreateDate(1, 4, 2024);
constexpr DateType32 kAprilEnd = CreateDate(30, 4, 2024);
constexpr const char* kFederal = "Federal 941/944/943";

class ScheduledLiabilitiesTest : public LiabilitiesTest {
protected:
    /// Withholding of 100 and company tax of 50 on each, and 20 for insurance.
    void RecordPaychecks(std::initializer_list<DateType32> dates) const {
        // Each paycheck therefore adds 150 to a federal payment and 20 to an insurance payment.
        for (const DateType32 date : dates)
            RecordPaycheck(date, {{salary, "1000"_usd}, {withholding, "-100"_usd}, {insurance, "-20"_usd}},
                           {{companyTax, "-50"_usd}});
    }
    // Two paychecks fall in April and one in May, all in the second quarter. That makes 300
    // federal for April, 150 for May and 60 of insurance for the quarter, the amounts of the
    // expected payments below.
    void RecordThreePaychecks() const {
        RecordPaychecks({"2024-04-12"_date, "2024-04-26"_date, "2024-05-10"_date});
    }
    // Lines are given as positive amounts, unlike the negative ones of a paycheck. The dates are
    // the period being paid for, not the day of payment.
    TransPtrType PayFederal(DateType32 begin, DateType32 end, Lines lines) const {
        return RecordLiabilityCheck(begin, end, std::move(lines));
    }
    /// This company file keeps every payroll item and payment template. A host that deletes one that
    /// nothing uses takes its row out and tells its receivers, as here.
    void DeleteUnused(const CAbstractEdListElement& element) const {
        // Serves just these two lists: an element of a list that is not the payroll items is
        // looked up among the payment templates.
        const std::string table =
            element.GetList()->GetType() == EdListTypeType::PayItem ? "payroll_item" : "payment_template";
        // The row goes before the receivers are told, so that one that reads the tables again no
        // longer finds it.
        Sql("DELETE FROM " + table + " WHERE " + table + "_id = " + std::to_string(element.GetRecNum()));
        CNotify<CNotifyDataEdListElement>::NotifyAll({EdListChange::Deleted, element.GetList(), &element});
    }

    // June 15th is a Saturday.
    const Shown april{kFederal, kApril, kAprilEnd, "2024-05-15"_date, "300"_usd, "300"_usd};
    const Shown may{kFederal, "2024-05-01"_date, "2024-05-31"_date, "2024-06-17"_date, "150"_usd, "150"_usd};
    // The 31 days after 30 June end on 31 July.
    const Shown secondQuarter{"Health Insurance", kApril,   "2024-06-30"_date,
                              "2024-07-31"_date,  "60"_usd, "60"_usd};
};

// Works on a copy, so the expected payments of the fixture can be reused within a test. The amount
// due stays, as a payment made lowers just the net.
Shown WithNet(Shown shown, const BalType& net) {
    shown.net = net;
    return shown;
}

// For a payment that owes less from the start: amount due and net are equal while nothing is paid.
Shown WithAmounts(Shown shown, const BalType& amount) {
    shown.amountDue = amount;
    return WithNet(shown, amount);
}

TEST_F(ScheduledLiabilitiesTest, OwedLinesAreFiledByTemplateAndPeriodAndTheRulesAreAskedOncePerDay) {
    RecordThreePaychecks();

    // The order counts too; here it is that of the due dates.
    EXPECT_THAT(ShownPayments(), ElementsAre(april, may, secondQuarter));
    // Three days, for each of the two templates.
    EXPECT_EQ(calls.CountOf("raw_GetPaymentPeriod"), 6);
}

TEST_F(ScheduledLiabilitiesTest, AUserDefinedTemplateFollowsOnlyThePreferredSchedule) {
    RecordThreePaychecks();
    const auto model = BuiltModel();

    // The insurance is last, after April and May. Its due date by the rules is null, as a
    // user-defined template is on its preferred schedule alone.
    const UpcomingPayment* insurancePayment = model->GetUpcomingPayments().at(2);
    EXPECT_EQ(insurancePayment->GetDueDate(), DateType32());
    EXPECT_EQ(insurancePayment->GetPreferredDueDate(), "2024-07-31"_date);
    EXPECT_EQ(insurancePayment->GetPeriod(), "04/01/2024 - 06/30/2024");
    // The latest transaction is the last paycheck in the period, not the period's end.
    EXPECT_EQ(insurancePayment->GetLatestTxnDate(), "2024-05-10"_date);
    EXPECT_EQ(insurancePayment->GetPayableTo(), CName(insurer));
}

TEST_F(ScheduledLiabilitiesTest, APreferredScheduleOfARulesTemplateFillsBothAndIsFiledByThePreferredDates) {
    CPaymentTemplate payment(federal);
    payment.SetUsesPreferredDates(true);
    payment.SetUserFrequency(FileAndPayUserFrequencyType::Quarterly);
    // 31 days after the quarter's end, so the preferred due date is 31 July.
    payment.Change().userScheduleNumber = 31;
    ASSERT_TRUE(payment.Save().Succeeded());
    RecordPaychecks({"2024-04-12"_date, "2024-05-10"_date});
    const auto model = BuiltModel();

    const auto payments = model->GetUpcomingPayments();
    // April and May no longer make two federal payments: filed by the preferred quarter, both
    // paychecks go into one.
    ASSERT_EQ(payments.size(), 2U);
    // Both payments are now due on 31 July by the preferred dates, so the federal one is found by
    // its payee instead of by its place.
    const auto found = std::ranges::find_if(payments, [this](const UpcomingPayment* payment) {
        return payment->GetPayableTo() == CName(agency);
    });
    ASSERT_NE(found, payments.end());
    const UpcomingPayment* federalPayment = *found;
    // Two paychecks of 150. The due date by the rules is still that of April, the earlier of the
    // two months, while the period shown is the preferred quarter.
    EXPECT_EQ(federalPayment->GetAmountDue(), "300"_usd);
    EXPECT_EQ(federalPayment->GetDueDate(), "2024-05-15"_date);
    EXPECT_EQ(federalPayment->GetPreferredDueDate(), "2024-07-31"_date);
    EXPECT_EQ(federalPayment->GetPeriod(), "04/01/2024 - 06/30/2024");
}

TEST_F(ScheduledLiabilitiesTest, PaymentsMadeArePaidOffInTheFourPasses) {
    RecordThreePaychecks();
    // April owes 200 of withholding, so 50 of the 250 is over and brings May's withholding from
    // 100 down to 50. Company tax is untouched: April keeps 100 of it, and May has 50 and 50 left.
    PayFederal(kApril, kAprilEnd, {{withholding, "250"_usd}});

    // The check pays April's withholding exactly; what is over goes to May, in the same quarter.
    EXPECT_THAT(ShownPayments(),
                ElementsAre(WithNet(april, "100"_usd), WithNet(may, "100"_usd), secondQuarter));
}

TEST_F(ScheduledLiabilitiesTest, APaymentForAnotherPeriodPaysOnlyWhereTheItemIsOwed) {
    RecordThreePaychecks();
    // May is paid off by its 100 and 50 and so leaves the list, which is why just April and the
    // insurance are expected.
    PayFederal("2024-05-01"_date, "2024-05-31"_date, {{withholding, "100"_usd}, {companyTax, "80"_usd}});

    // May's company tax is 50; the 30 over goes to April in the third pass.
    EXPECT_THAT(ShownPayments(), ElementsAre(WithNet(april, "270"_usd), secondQuarter));
}

TEST_F(ScheduledLiabilitiesTest, APeriodThatOverlapsOrContainsTheOwedOnesPaysTheEarliestFirst) {
    struct Case {
        const char* name;
        DateType32 begin;
        DateType32 end;
        BalType aprilNet;
        BalType mayNet;
    };
    // 2024-04-15 to 2024-05-15 overlaps April first; 2024-03-01 to 2024-07-31 contains the quarter of both.
    const Case cases[] = {
        {"overlapping", "2024-04-15"_date, "2024-05-15"_date, "250"_usd, "150"_usd},
        {"containing", "2024-03-01"_date, "2024-07-31"_date, "250"_usd, "150"_usd},
        {"beside", "2024-07-01"_date, "2024-07-31"_date, "300"_usd, "150"_usd},
    };
    RecordThreePaychecks();
    for (const Case& test : cases) {
        const TransPtrType check = PayFederal(test.begin, test.end, {{withholding, "50"_usd}});
        const auto shown = ShownPayments();
        // The two entries are read by index below.
        ASSERT_GE(shown.size(), 2U) << test.name;
        EXPECT_EQ(shown[0].net, test.aprilNet) << test.name;
        EXPECT_EQ(shown[1].net, test.mayNet) << test.name;
        // Removed so that the next case starts from 300 and 150 again.
        ASSERT_TRUE(standin::DeleteTransaction(check, TVIEW_LIABCHECK).Succeeded());
    }
}

TEST_F(ScheduledLiabilitiesTest, TwoEqualLinesOfOneCheckBothCount) {
    RecordThreePaychecks();
    // The two equal lines together pay April's 200 of withholding and the third its 100 of company
    // tax. Were equal lines taken for one, April would still show a net of 100.
    PayFederal(kApril, kAprilEnd,
               {{withholding, "100"_usd}, {withholding, "100"_usd}, {companyTax, "100"_usd}});

    EXPECT_THAT(ShownPayments(), ElementsAre(may, secondQuarter));
}

TEST_F(ScheduledLiabilitiesTest, APaymentOfAnItemGoesWithTheTemplateThatTheItemHasNow) {
    RecordThreePaychecks();
    PayFederal(kApril, kAprilEnd, {{withholding, "200"_usd}, {companyTax, "100"_usd}});
    // The item changes its template after the check was recorded, so the check was made while the
    // item was still paid with the federal taxes.
    UseTemplate(withholding, insuranceTemplate);

    // The owed lines of the item move with it, and so does what was paid of them.
    const auto shown = ShownPayments();
    // April's company tax is paid off, which leaves May's 50 as the one federal payment. The
    // insurance payment takes over 300 of withholding on top of its 60, and the 200 paid brings it
    // down to 160.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].due, may.due);
    EXPECT_EQ(shown[0].net, "50"_usd);
    EXPECT_EQ(shown[1].amountDue, "360"_usd);
    EXPECT_EQ(shown[1].net, "160"_usd);
}

TEST_F(ScheduledLiabilitiesTest, LinesWithoutAPeriodAreLeftOut) {
    CPaymentTemplate payment(federal);
    // The rules know no such template and so give no period. The federal lines drop out without
    // failing the model, and the insurance, which does not depend on that id, stays.
    payment.SetRulesPaymentTemplateID("UNKNOWN");
    ASSERT_TRUE(payment.Save().Succeeded());
    RecordThreePaychecks();
    EXPECT_THAT(ShownPayments(), ElementsAre(secondQuarter));
}

/// A period that cannot be had fails the build: its lines would be left out without a word.
TEST_F(ScheduledLiabilitiesTest, APeriodThatCannotBeAskedFailsTheBuild) {
    RecordThreePaychecks();
    // The rules fail, or the request is refused its date.
    for (const auto& [entry, code] :
         {std::pair{"raw_GetPaymentPeriod", E_FAIL}, {"put_AccrualDate", E_INVALIDARG}}) {
        // A fault on either entry point must come out of the build with its own code, not a
        // general one.
        calls.Fail(entry, code);
        const auto model = std::make_unique<FilingsAndPaymentsModel>();
        EXPECT_EQ(model->InitializeUpcomingPayments({}, {}, {}), code) << entry;
        // The fault has to be lifted before the payments are shown, as that builds a new model.
        // Three payments then show that nothing of the failure was kept.
        calls.Clear();
        EXPECT_EQ(ShownPayments().size(), 3U) << entry;
    }
}

/// A line that cannot be filed or taken out while the model follows a change leaves it short or wrong: the
/// model fails, and tells its listeners, until it is read again.
TEST_F(ScheduledLiabilitiesTest, APeriodThatCannotBeAskedWhileFollowingFailsTheModel) {
    RecordPaychecks({"2024-04-12"_date});
    const TransPtrType may =
        RecordPaycheck("2024-05-10"_date, {{salary, "1000"_usd}, {withholding, "-100"_usd}});
    // One change files a new line, for a day that no earlier paycheck has, and the other takes a
    // line out; each needs the rules to say which period the line belongs to.
    const std::function<void()> changes[] = {
        [this] { RecordPaychecks({"2024-04-26"_date}); },
        [may] { ASSERT_TRUE(standin::DeleteTransaction(may, TVIEW_PAYCHECK).Succeeded()); },
    };
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        FilingsAndPaymentsModel model;
        Counter counter;
        model.AttachListener(&counter);
        ASSERT_EQ(model.InitializeUpcomingPayments({}, {}, {}), S_OK);
        EXPECT_EQ(model.GetFailure(), S_OK);
        calls.Fail("raw_GetPaymentPeriod");
        // Counted after the build, so that the calls it made itself are not taken for news of the
        // failure.
        const int before = counter.calls;
        changes[change]();
        // Lifted before the checks: from here on the rules would answer again, so the failure seen
        // below is one that the model has kept.
        calls.Clear();
        EXPECT_EQ(model.GetFailure(), E_FAIL) << change;
        EXPECT_GT(counter.calls, before) << change;
        // Asking a failed model to initialise again does not repair it; it answers with the
        // failure that it holds.
        EXPECT_EQ(model.InitializeUpcomingPayments({}, {}, {}), E_FAIL) << change;
    }
}

/// A model built again, as an item changed or another user changed a line, fails as a first build does.
TEST_F(ScheduledLiabilitiesTest, APeriodThatCannotBeAskedFailsABuildAgain) {
    RecordPaychecks({"2024-04-12"_date});
    const TransPtrType paycheck =
        RecordPaycheck("2024-05-10"_date, {{salary, "1000"_usd}, {withholding, "-100"_usd}});
    const std::function<void()> changes[] = {
        [this] {
            CCPayItem item(withholding);
            // The day lies far past the paychecks, so no amount changes. It is the saved item as
            // such that makes the model build again.
            item.Change().paidByServiceFrom = "2030-01-01"_date;
            ASSERT_TRUE(item.Save().Succeeded());
        },
        [this, paycheck] {
            {
                // The inner block ends the other user's object before the lists are refreshed; the
                // refresh is what brings the deletion to this model.
                const OtherUser other(host, [paycheck] {
                    ASSERT_TRUE(standin::DeleteTransaction(paycheck, TVIEW_PAYCHECK).Succeeded());
                });
            }
            ASSERT_TRUE(standin::RefreshTransactionLists().Succeeded());
        },
    };
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        FilingsAndPaymentsModel model;
        Counter counter;
        model.AttachListener(&counter);
        ASSERT_EQ(model.InitializeUpcomingPayments({}, {}, {}), S_OK);
        calls.Fail("raw_GetPaymentPeriod");
        const int before = counter.calls;
        changes[change]();
        calls.Clear();
        EXPECT_EQ(model.GetFailure(), E_FAIL) << change;
        // The failure is announced as well as kept: a listener that was not called would go on
        // showing the old payments.
        EXPECT_GT(counter.calls, before) << change;
    }
}

TEST_F(ScheduledLiabilitiesTest, RulesThatAnswerNoPeriodLeaveTheLinesOut) {
    // Here the call reports success but gives no period. That is an answer, not a failure: the
    // build succeeds, and with no line filed there is nothing pressing.
    calls.Fail("raw_GetPaymentPeriod", S_OK);
    RecordThreePaychecks();
    const auto model = std::make_unique<FilingsAndPaymentsModel>();
    EXPECT_EQ(model->InitializeUpcomingPayments({}, {}, {}), S_OK);
    EXPECT_THAT(model->GetUpcomingPayments(), IsEmpty());
    EXPECT_EQ(model->GetStatus(), PayrollCenter::Status::NothingPressing);
}

TEST_F(ScheduledLiabilitiesTest, ADueTimeThatTheRulesCannotExpressLeavesItsLinesOut) {
    // Due times before 1970 and after February 2106 do not fit the host's date-time.
    standin::SetClock("1969-12-31"_date);
    // Just the middle paycheck can be kept. It gives one federal payment of 150 and one insurance
    // payment of 20, and the other two leave a line in the log instead of failing the build.
    RecordPaychecks({"1969-12-12"_date, "2024-04-12"_date, "2106-01-15"_date});

    EXPECT_THAT(ShownPayments(),
                ElementsAre(Shown{kFederal, kApril, kAprilEnd, april.due, "150"_usd, "150"_usd},
                            Shown{"Health Insurance", kApril, secondQuarter.end, secondQuarter.due, "20"_usd,
                                  "20"_usd}));
    EXPECT_THAT(log.Texts(),
                testing::Contains(testing::HasSubstr("on 12/12/1969 has a time that cannot be kept")));
    EXPECT_THAT(log.Texts(),
                testing::Contains(testing::HasSubstr("on 01/15/2106 has a time that cannot be kept")));
}

// Runs the program as a process of its own, since what matters is that it ends in an orderly way.
// Each date gets a new folder, because the first command creates the company.
TEST(ScheduledLiabilitiesShown, AtEitherEndOfTheHostsDateTime) {
    for (const char* today : {"1969-12-31", "2106-03-01"}) {
        const TempFolder home;
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"new", "--employees", "2", "--years", "1"}, {"show", "liabilities"}}) {
            // The date comes before the command, so creating the company and reading it happen on
            // the same day.
            std::vector<std::string> words{"--today", today};
            words.insert(words.end(), command.begin(), command.end());
            const ProcessResult run = RunVelhost(home, words);
            EXPECT_EQ(run.exitCode, 0) << today << " " << command.front() << ": " << run.err;
        }
        // What else reads a date-time of the component either works or fails and says why; none ends the
        // host.
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"show", "e-payments"}, {"--yes", "pay", "1"}}) {
            std::vector<std::string> words{"--today", today};
            words.insert(words.end(), command.begin(), command.end());
            const ProcessResult run = RunVelhost(home, words);
            // An exit code of 0 is success and 1 a failure that was reported; a process that was
            // brought down would give another code. A reported failure must also say something
            // under the program's name.
            EXPECT_THAT(run.exitCode, testing::AnyOf(0, 1))
                << today << " " << command.back() << ": " << run.err;
            if (run.exitCode == 1) {
                EXPECT_THAT(run.err, testing::HasSubstr("velhost: ")) << today;
            }
        }
    }
}

TEST_F(ScheduledLiabilitiesTest, TheStatusIsThatOfTheMostPressingPayment) {
    using enum PayrollCenter::Status;
    RecordPaychecks({"2024-05-10"_date});
    // One paycheck in May gives a federal payment due on 17 June and insurance due on 31 July. On
    // the due day the status is due, and a day later overdue, although the insurance still has
    // weeks to go: the most pressing payment decides.
    EXPECT_EQ(BuiltModel()->GetStatus(), NothingPressing);
    standin::SetClock("2024-06-17"_date);
    EXPECT_EQ(BuiltModel()->GetStatus(), Due);
    standin::SetClock("2024-06-18"_date);
    EXPECT_EQ(BuiltModel()->GetStatus(), Overdue);
}

TEST_F(ScheduledLiabilitiesTest, AModelIsBuiltOnceAndThenOnlyNotifies) {
    RecordPaychecks({"2024-04-12"_date});
    FilingsAndPaymentsModel model;
    Counter counter;
    model.AttachListener(&counter);

    model.InitializeUpcomingPayments({}, {}, {});
    // The first build makes two calls. The paycheck recorded next and the second request add one
    // each, which gives the 4 below.
    EXPECT_EQ(counter.calls, 2);
    RecordPaychecks({"2024-05-10"_date});
    const std::size_t payments = model.GetUpcomingPayments().size();
    // The dates given here change nothing, since the model is built already: the payments stay as
    // many as before, and the listener is merely called.
    model.InitializeUpcomingPayments({}, "2024-05-01"_date, "2024-05-31"_date);
    EXPECT_EQ(counter.calls, 4);
    EXPECT_EQ(model.GetUpcomingPayments().size(), payments);

    model.DetachListener(&counter);
    // Once detached, the listener is no longer called, though the request is the same as before.
    model.InitializeUpcomingPayments({}, {}, {});
    EXPECT_EQ(counter.calls, 4);
}

TEST_F(ScheduledLiabilitiesTest, ARecordedCheckIsAppliedAtOnce) {
    RecordThreePaychecks();
    FilingsAndPaymentsModel model;
    Counter counter;
    model.AttachListener(&counter);
    model.InitializeUpcomingPayments({}, {}, {});

    PayFederal(kApril, kAprilEnd, {{withholding, "200"_usd}, {companyTax, "100"_usd}});
    // Two calls for the build and one for the check. The check pays April's 200 and 100 in full,
    // so April is gone without a new build.
    EXPECT_EQ(counter.calls, 3);
    EXPECT_THAT(ShownPayments(&model), ElementsAre(may, secondQuarter));
}

TEST_F(ScheduledLiabilitiesTest, WhatAnotherUserRecordedArrivesWhenTheListsAreRefreshed) {
    RecordPaychecks({"2024-04-12"_date, "2024-04-26"_date});
    FilingsAndPaymentsModel model;
    Counter counter;
    model.AttachListener(&counter);
    model.InitializeUpcomingPayments({}, {}, {});
    {
        const OtherUser other(host, [this] { RecordPaychecks({"2024-05-10"_date}); });
    }
    // Still the federal payment for April and the insurance: the other user's paycheck is in the
    // company file, but this model has not heard of it.
    EXPECT_EQ(ShownPayments(&model).size(), 2U);

    ASSERT_TRUE(standin::RefreshTransactionLists().Succeeded());
    EXPECT_THAT(ShownPayments(&model), ElementsAre(april, may, secondQuarter));
    // The refresh must reach the listeners too; how many calls it takes is left open.
    EXPECT_GT(counter.calls, 2);
}

TEST_F(ScheduledLiabilitiesTest, APaymentOfARulesTemplateNamesItsAgencyAndJurisdiction) {
    RecordPaychecks({"2024-04-12"_date});
    const std::unique_ptr<FilingsAndPaymentsModel> model = BuiltModel();
    // The map sorts by name, so the expected order does not depend on that of the payments. A
    // user-defined template has neither an agency nor a jurisdiction, and gives empty ids.
    std::map<std::string, std::pair<std::string, std::string>> agencies;
    for (UpcomingPayment* payment : model->GetUpcomingPayments())
        agencies[payment->GetPaymentName().c_str()] = {payment->GetAgencyID().c_str(),
                                                       payment->GetJurisdictionID().c_str()};
    EXPECT_THAT(agencies, ElementsAre(std::pair{kFederal, std::pair{"IRS", "FED"}},
                                      std::pair{"Health Insurance", std::pair{"", ""}}));
}

TEST_F(ScheduledLiabilitiesTest, PendingPaymentsAreThoseWhoseNameHoldsTheFilter) {
    RecordThreePaychecks();
    const auto model = BuiltModel();
    // An empty filter finds nothing rather than everything, and upper and lower case count:
    // "federal" does not find "Federal 941/944/943". The number finds both April and May.
    EXPECT_THAT(model->GetPendingPayments(""), IsEmpty());
    EXPECT_EQ(model->GetPendingPayments("941").size(), 2U);
    EXPECT_THAT(model->GetPendingPayments("federal"), IsEmpty());
}

TEST_F(ScheduledLiabilitiesTest, AnEmptyPaymentHasTheTemplatesItemsAndTheRulesPeriod) {
    const auto model = BuiltModel();
    // The caller owns the payment returned, unlike those in the model's list, hence the owning
    // pointer.
    const std::unique_ptr<UpcomingPayment> empty(
        model->GetEmptyUpcomingPayment("FED-941", "2024-06-12"_date));
    EXPECT_EQ(empty->GetPaymentTemplate(), CPaymentTemplate(federal));
    EXPECT_EQ(empty->GetPaymentName(), kFederal);
    // 12 June lies in the monthly period of June, which is due on 15 July. The two items are
    // withholding and company tax; they are listed although nothing is owed, so the amount due is
    // empty.
    EXPECT_EQ(empty->GetDueDate(), "2024-07-15"_date);
    EXPECT_EQ(empty->GetPayItemMapCopy().size(), 2U);
    EXPECT_TRUE(empty->GetAmountDue().IsEmpty());
    // The rules know no period of a template that they do not know.
    EXPECT_EQ(std::unique_ptr<UpcomingPayment>(model->GetEmptyUpcomingPayment("NOTHING", "2024-06-12"_date)),
              nullptr);
}

/// Without its period, an empty payment would have null dates; the failure is the caller's alone.
TEST_F(ScheduledLiabilitiesTest, AnEmptyPaymentWhosePeriodCannotBeAskedIsNone) {
    const auto model = BuiltModel();
    // The fault is set after the build, so it hits just the request for the empty payment.
    calls.Fail("raw_GetPaymentPeriod");
    EXPECT_EQ(std::unique_ptr<UpcomingPayment>(model->GetEmptyUpcomingPayment("FED-941", "2024-06-12"_date)),
              nullptr);
    calls.Clear();
    RecordPaychecks({"2024-04-12"_date});
    // The model goes on as if nothing had happened: it files the new paycheck as a federal and an
    // insurance payment.
    EXPECT_EQ(model->GetFailure(), S_OK);
    EXPECT_EQ(ShownPayments(model.get()).size(), 2U);
}

TEST_F(ScheduledLiabilitiesTest, TheDumpListsWhatIsOwedAndWhatWasPaid) {
    RecordPaychecks({"2024-04-12"_date});
    PayFederal(kApril, kAprilEnd, {{withholding, "100"_usd}});
    BuiltModel()->Dump();
    const std::vector<std::string> lines = log.Texts();
    // The dump goes to the log, a heading first and then a line for each payment, so the line
    // after the heading is the one to compare.
    const auto at = std::ranges::find(lines, "Liabilities Owed");
    ASSERT_NE(at, lines.end());
    // Here the first amount is what was owed, 150, and the second what is left after the check of
    // 100.
    EXPECT_THAT(*(at + 1),
                testing::StartsWith("DueDt=05/15/2024AS=04/01/2024 AE=04/30/2024 LatestTxn=04/12/2024 "
                                    "AmtDue=150.00 AmtTTL=50.00 Vend=Treasury  "));
    const auto paid = std::ranges::find(lines, "Liabilities Paid");
    ASSERT_NE(paid, lines.end());
    // A payment made is listed with a negative amount and dated by the end of the period that it
    // pays for.
    EXPECT_THAT(*(paid + 1), testing::MatchesRegex("PayDate: 04/30/2024 Targ: [0-9]+ PayItem: 0[0-9][0-9] "
                                                   "Name: Treasury Amount: -100.00 "));
    // Lines written by the dump must name the dump itself as their origin, not a helper that wrote
    // them.
    for (const standin::LogLine& line : log.Lines()) {
        if (line.event != Util::LogEvent::Dump) continue;
        EXPECT_THAT(line.context.where.function_name(), testing::HasSubstr("FilingsAndPaymentsModel::Dump"))
            << line.text;
    }
}

TEST_F(ScheduledLiabilitiesTest, AnAdjustmentWhoseSignTurnsMovesBetweenOwedAndPaid) {
    RecordThreePaychecks();
    FilingsAndPaymentsModel live;
    live.InitializeUpcomingPayments({}, {}, {});
    standin::LiabilityCheck adjustment = MakeLiabilityCheck(kApril, kAprilEnd, {{withholding, "-30"_usd}});
    // The view must change before recording, as it makes the transaction an adjustment instead of
    // a check.
    adjustment.view = TVIEW_LIABADJUST;
    const TransPtrType id = standin::Record(adjustment);
    // A negative line counts as owed, like a line of a paycheck; a positive one counts as paid.
    ASSERT_EQ(ShownPayments(&live), ShownPayments());

    // Owed, then paid, then owed again.
    for (const BalType& amount : {"40"_usd, "-25"_usd}) {
        // Read anew in each round, so that the change is made to the transaction as it was last
        // recorded.
        TransTag transaction;
        ASSERT_TRUE(TransTag::ReadTrans(id, TVIEW_LIABADJUST, &transaction).Succeeded());
        for (TargType& line : transaction.Targets())
            if (line.Data().payItem == withholding) line.SetAllAmounts(amount);
        // The line's amount has changed, so the transaction has to be balanced before it can be
        // recorded.
        transaction.Balance();
        ASSERT_TRUE(standin::RecordTransaction(transaction).Succeeded());
        EXPECT_EQ(ShownPayments(&live), ShownPayments()) << Money2Str(amount).c_str();
    }
}

TEST_F(ScheduledLiabilitiesTest, AnItemWhoseLinesAreGoneLeavesThePayment) {
    const TransPtrType first = RecordPaycheck(
        "2024-04-12"_date, {{salary, "1000"_usd}, {withholding, "-100"_usd}}, {{companyTax, "-50"_usd}});
    RecordPaycheck("2024-04-26"_date, {{salary, "1000"_usd}}, {{companyTax, "-50"_usd}});
    FilingsAndPaymentsModel live;
    live.InitializeUpcomingPayments({}, {}, {});

    // This takes away the one line of withholding. Company tax still has the line of 26 April, so
    // the payment stays but must lose the withholding item, not keep it at zero.
    ASSERT_TRUE(standin::DeleteTransaction(first, TVIEW_PAYCHECK).Succeeded());
    const ModelHeld held = HeldBy(&live);
    ASSERT_EQ(held.payments.size(), 1U);
    EXPECT_THAT(held.payments[0].items, ElementsAre(testing::Field(&ItemHeld::item, companyTax)));
    EXPECT_EQ(held, HeldBy());
}

TEST_F(ScheduledLiabilitiesTest, AnItemWhoseLinesLeftCancelStaysInThePaymentOwingNothing) {
    // The second paycheck gives back the withholding of the first.
    RecordPaycheck("2024-04-12"_date, {{salary, "1000"_usd}, {withholding, "-100"_usd, "1000"_usd}},
                   {{companyTax, "-50"_usd}});
    RecordPaycheck("2024-04-19"_date, {{salary, "1000"_usd}, {withholding, "100"_usd, "-1000"_usd}},
                   {{companyTax, "-50"_usd}});
    const TransPtrType last =
        RecordPaycheck("2024-04-26"_date, {{salary, "1000"_usd}, {withholding, "-30"_usd, "300"_usd}},
                       {{companyTax, "-50"_usd}});
    FilingsAndPaymentsModel live;
    live.InitializeUpcomingPayments({}, {}, {});

    // The withholding lines left are 100 and its return, which come to 0. The item still has
    // lines, so it stays: whether it is held depends on the lines, not on the sum.
    ASSERT_TRUE(standin::DeleteTransaction(last, TVIEW_PAYCHECK).Succeeded());
    const ModelHeld held = HeldBy(&live);
    ASSERT_EQ(held.payments.size(), 1U);
    EXPECT_THAT(held.payments[0].items,
                testing::Contains(testing::AllOf(testing::Field(&ItemHeld::item, withholding),
                                                 testing::Field(&ItemHeld::owed, "0"_usd))));
    EXPECT_EQ(held, HeldBy());
}

/// Keeps a model open while `change` is made, and compares it with one built afterwards.
void ExpectAnOpenModelFollows(const std::function<void()>& change) {
    FilingsAndPaymentsModel live;
    live.InitializeUpcomingPayments({}, {}, {});
    change();
    // Without an argument the payments are those of a new model, read from the company as the
    // change left it.
    EXPECT_EQ(HeldBy(&live), HeldBy());
}

TEST_F(ScheduledLiabilitiesTest, ALineTakenOutLeavesTheLatestDateOfTheLinesLeft) {
    // A week from Sunday to Saturday that crosses the end of the third quarter.
    CPaymentTemplate payment(insuranceTemplate);
    payment.SetUserFrequency(FileAndPayUserFrequencyType::Weekly);
    payment.Change().userScheduleNumber = 5;
    ASSERT_TRUE(payment.Save().Succeeded());
    RecordPaycheck("2024-09-30"_date, {{salary, "1000"_usd}, {insurance, "-100"_usd}});
    const TransPtrType october =
        RecordPaycheck("2024-10-01"_date, {{salary, "1000"_usd}, {insurance, "-100"_usd}});
    // Its period does not overlap the week that starts on 29 September; the two meet just in the
    // third quarter. So the check pays 50 of the 100 owed on 30 September, which leaves the net
    // below.
    RecordLiabilityCheck("2024-09-01"_date, "2024-09-10"_date, {{insurance, "50"_usd}});

    ExpectAnOpenModelFollows(
        [&] { ASSERT_TRUE(standin::DeleteTransaction(october, TVIEW_PAYCHECK).Succeeded()); });
    const ModelHeld fresh = HeldBy();
    ASSERT_EQ(fresh.payments.size(), 1U);
    // Had the model kept 1 October, the payment would still look like one that reaches into the
    // fourth quarter.
    EXPECT_EQ(fresh.payments[0].latest, "2024-09-30"_date);
    EXPECT_EQ(fresh.payments[0].shown.net, "50"_usd);
}

TEST_F(ScheduledLiabilitiesTest, APaidLineThatStopsCountingIsNoLongerApplied) {
    // The day from which the service pays an item takes effect with the assisted subscription, so
    // this is set up first.
    ASSERT_TRUE(standin::SaveSubscription(standin::PaidSubscription(FSService::Assisted)).Succeeded());
    CCPayItem item(insurance);
    item.Change().paidByServiceFrom = "2024-05-01"_date;
    ASSERT_TRUE(item.Save().Succeeded());
    RecordPaycheck("2024-04-20"_date, {{salary, "1000"_usd}, {insurance, "-100"_usd}});
    const TransPtrType check = RecordLiabilityCheck(kApril, kAprilEnd, {{insurance, "100"_usd}});

    ExpectAnOpenModelFollows([&] {
        TransTag transaction;
        ASSERT_TRUE(TransTag::ReadTrans(check, TVIEW_LIABCHECK, &transaction).Succeeded());
        // The period is kept in two places, its begin in the header and its end on the first line,
        // and both have to move.
        transaction.GetMaster().SetAccrualPeriodBeginDate("2024-05-01"_date);
        transaction.Targets()[0].SetThruDate("2024-05-31"_date);
        ASSERT_TRUE(standin::RecordTransaction(transaction).Succeeded());
    });
    // From 1 May the service pays the item, so the check, now for May, no longer counts. The 100
    // owed for April is open again.
    EXPECT_THAT(ShownPayments(), ElementsAre(testing::Field(&Shown::net, "100"_usd)));
}

TEST_F(ScheduledLiabilitiesTest, ASubscriptionThatTheServiceTakesOverDropsWhatItPays) {
    CCPayItem item(insurance);
    // The day has no effect yet: under the subscription so far, all three paychecks still count.
    item.Change().paidByServiceFrom = "2024-05-01"_date;
    ASSERT_TRUE(item.Save().Succeeded());
    RecordThreePaychecks();

    ExpectAnOpenModelFollows([] {
        ASSERT_TRUE(standin::SaveSubscription(standin::PaidSubscription(FSService::Assisted)).Succeeded());
    });
    // The insurance of 10 May now falls to the service, so 60 becomes 40. The federal items have
    // no such day and stay as they are.
    EXPECT_THAT(ShownPayments(), ElementsAre(april, may, WithAmounts(secondQuarter, "40"_usd)));
}

TEST_F(ScheduledLiabilitiesTest, AWageBaseChangedAloneIsFollowed) {
    const TransPtrType paycheck =
        RecordPaycheck("2024-04-12"_date, {{salary, "1000"_usd}, {withholding, "-100"_usd, "1000"_usd}});

    // Neither an amount nor a date changes here, so a model that compared just those would miss
    // the new wage base.
    ExpectAnOpenModelFollows([&] {
        TransTag transaction;
        ASSERT_TRUE(TransTag::ReadTrans(paycheck, TVIEW_PAYCHECK, &transaction).Succeeded());
        for (TargType& line : transaction.Targets())
            if (line.Data().payItem == withholding) line.Data().wageBase = "900"_usd;
        ASSERT_TRUE(standin::RecordTransaction(transaction).Succeeded());
    });
}

TEST_F(ScheduledLiabilitiesTest, APaymentIsNamedAfterAnItemThatItHolds) {
    const RecordNumber dental = AddItem(
        "Dental",
        {.type = PayItemType::Deduction, .taxAuthority = insurer, .paymentTemplate = insuranceTemplate});
    const TransPtrType first = RecordPaycheck("2024-04-12"_date, {{salary, "1000"_usd}, {dental, "-30"_usd}});
    RecordPaycheck("2024-04-26"_date, {{salary, "1000"_usd}, {insurance, "-100"_usd}});
    // Dental and insurance share one payment, and it shows the name of Dental. When Dental's
    // single line is deleted, the payment must not keep the name of an item that it no longer
    // holds.
    ASSERT_THAT(ShownPayments(), ElementsAre(testing::Field(&Shown::name, "Dental")));

    ExpectAnOpenModelFollows(
        [&] { ASSERT_TRUE(standin::DeleteTransaction(first, TVIEW_PAYCHECK).Succeeded()); });
    EXPECT_THAT(ShownPayments(), ElementsAre(testing::Field(&Shown::name, "Health Insurance")));
}

TEST_F(ScheduledLiabilitiesTest, AnOpenModelFollowsItemsAndTemplatesAddedAndDeleted) {
    RecordThreePaychecks();
    FilingsAndPaymentsModel live;
    live.InitializeUpcomingPayments({}, {}, {});
    // Filled in by the first two changes and used by the later ones, so the order of the changes
    // matters.
    RecordNumber unscheduled = 0;
    RecordNumber dental = 0;
    struct Change {
        const char* name;
        std::function<void()> make;
        // A template without a schedule counts just while an item is paid by it: not when it is
        // added alone, and no longer once its item is deleted.
        bool withoutSchedule;
    };
    const Change changes[] = {
        {"a template without a schedule added",
         [&] {
             unscheduled =
                 AddTemplate("Dental", {.type = PaymentTemplateTypeType::UserDefined, .vendor = insurer});
         },
         false},
        {"an item added that it pays",
         [&] {
             dental = AddItem(
                 "Dental",
                 {.type = PayItemType::Deduction, .taxAuthority = insurer, .paymentTemplate = unscheduled});
         },
         true},
        {"the item deleted", [&] { DeleteUnused(CCPayItem(dental)); }, false},
        {"the template deleted", [&] { DeleteUnused(CPaymentTemplate(unscheduled)); }, false},
    };
    // The item must be deleted before its template, which would otherwise still be in use.
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(live.HasPaymentTemplatesWithNoSchedule(), change.withoutSchedule) << change.name;
        EXPECT_EQ(HeldBy(&live), HeldBy()) << change.name;
    }
}

/// Whatever is added, changed and removed, of the transactions, the payroll items, the payment templates and
/// the subscription, the live model holds what one built afresh holds.
TEST_F(ScheduledLiabilitiesTest, ALiveModelAgreesWithAFreshOne) {
    // A fixed seed makes a failure repeatable: the step number in its message is reached again by
    // the same steps.
    std::mt19937 random(20240610);
    // Gives 0 up to one less than the bound, which must not be 0; callers check that there is
    // something to choose from.
    const auto pick = [&random](std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
    };
    const auto chance = [&pick] { return pick(2) == 0; };
    // 1 to 20000 with two decimals, so from 0.01 to 200.00 and never nothing.
    const auto amount = [&pick] { return BalType::Compose(static_cast<std::int64_t>(pick(20000)) + 1, 2); };
    // A tax or deduction comes to nothing now and then; the chance has its own stream, so that the steps
    // stay those that it would take without.
    std::mt19937 nothing(20240611);
    const auto owedAmount = [&nothing, &amount] {
        // The amount is drawn even when a zero replaces it, which keeps the main stream in step.
        // About one in four becomes zero.
        const BalType owed = BalNegate(amount());
        return std::uniform_int_distribution(0, 3)(nothing) == 0 ? "0"_usd : owed;
    };
    // From 1 March to 8 June 2024, so the days reach across the end of a quarter as well as of
    // months.
    const auto day = [&pick] { return DateAdd("2024-03-01"_date, static_cast<std::int32_t>(pick(100))); };
    const auto any = [&pick](const auto& among) { return std::begin(among)[pick(std::size(among))]; };

    // The first three items and first two templates are the fixture's. They are marked as in use
    // from the start, so no step deletes them, and anything past the third item was added by a
    // step.
    std::vector<RecordNumber> items{withholding, companyTax, insurance};
    std::vector<RecordNumber> templates{federal, insuranceTemplate};
    // The host deletes neither an item that is on a transaction nor a template that an item or a check uses.
    std::set<RecordNumber> itemsInUse(items.begin(), items.end());
    std::set<RecordNumber> templatesOnChecks(templates.begin(), templates.end());
    std::vector<std::pair<TransPtrType, TViewType>> recorded;
    int added = 0;

    // Now and then a transaction has a line of an item that the steps added.
    const auto addedItemLines = [&](Lines lines, bool owed) {
        if (items.size() > 3 && chance()) {
            const RecordNumber item = items.at(3 + pick(items.size() - 3));
            lines.push_back({item, owed ? owedAmount() : amount()});
            // The mark stays even if the transaction is deleted later; such an item is simply
            // never picked for deletion.
            itemsInUse.insert(item);
        }
        return lines;
    };
    const auto deletable = [&](const std::vector<RecordNumber>& among, auto&& inUse) {
        std::vector<RecordNumber> found;
        std::ranges::copy_if(among, std::back_inserter(found),
                             [&](RecordNumber element) { return !inUse(element); });
        return found;
    };
    // Asks the items for their present template, since other steps move them about, and looks at
    // the checks recorded so far.
    const auto templateInUse = [&](RecordNumber payment) {
        return templatesOnChecks.contains(payment) ||
               std::ranges::any_of(items, [payment](RecordNumber item) {
                   return CCPayItem(item).GetPaymentTemplate().GetRecNum() == payment;
               });
    };
    struct Step {
        const char* name;
        /// How often it comes, against the others.
        int weight;
        /// False when it finds nothing to do.
        std::function<bool()> take;
    };
    const Step steps[] = {
        {"a paycheck recorded", 4,
         [&] {
             const Lines lines = addedItemLines(
                 {{salary, "900"_usd}, {withholding, owedAmount()}, {insurance, owedAmount()}}, true);
             recorded.emplace_back(RecordPaycheck(day(), lines, {{companyTax, owedAmount()}}),
                                   TVIEW_PAYCHECK);
             return true;
         }},
        {"a liability check recorded", 2,
         [&] {
             const DateType32 month = MonthToDate(DateToMonth(day()), PeriodDay::First);
             // Half of the periods are the whole month, and half are its first day alone, which
             // overlaps the month without being equal to it.
             const DateType32 end = chance() ? MonthToDate(DateToMonth(month), PeriodDay::Last) : month;
             // Noted before recording, as the item may have been moved to another template by an
             // earlier step.
             templatesOnChecks.insert(CCPayItem(withholding).GetPaymentTemplate().GetRecNum());
             recorded.emplace_back(
                 PayFederal(month, end,
                            addedItemLines({{withholding, amount()}, {companyTax, amount()}}, false)),
                 TVIEW_LIABCHECK);
             return true;
         }},
        {"a check of health insurance recorded", 1,
         [&] {
             // Any day may begin this period, which is 1 to 40 days long, so it can cut across
             // months and quarters.
             const DateType32 begin = day();
             templatesOnChecks.insert(CCPayItem(insurance).GetPaymentTemplate().GetRecNum());
             recorded.emplace_back(
                 RecordLiabilityCheck(begin, DateAdd(begin, static_cast<std::int32_t>(pick(40))),
                                      addedItemLines({{insurance, amount()}}, false)),
                 TVIEW_LIABCHECK);
             return true;
         }},
        {"a transaction changed", 2,
         [&] {
             if (recorded.empty()) return false;
             const auto [id, view] = any(recorded);
             TransTag transaction;
             EXPECT_TRUE(TransTag::ReadTrans(id, view, &transaction).Succeeded());
             // Its amounts, wage bases, items, date or period; or it is voided, every amount made nothing.
             const std::size_t what = pick(6);
             // One kind of change is chosen for the whole transaction.
             for (TargType& line : transaction.Targets()) {
                 RecordNumber& item = line.Data().payItem;
                 // Stands before the lines are sorted by item, so that voiding also reaches lines
                 // of company tax and of added items.
                 if (what == 5 && !line.Data().isSource) line.SetAllAmounts("0"_usd);
                 if (item != withholding && item != insurance) continue;
                 if (what == 0) line.SetAllAmounts(view == TVIEW_PAYCHECK ? owedAmount() : amount());
                 // Now and then a line names the other item, which another template may pay.
                 if (what == 1) item = item == withholding ? insurance : withholding;
                 if (what == 2) line.Data().wageBase = amount();
             }
             if (what == 3) transaction.GetMaster().SetDate(day());
             // Paychecks have no period to move, so for them this choice records the transaction
             // again unchanged.
             if (what == 4 && view == TVIEW_LIABCHECK) {
                 const DateType32 begin = day();
                 transaction.GetMaster().SetAccrualPeriodBeginDate(begin);
                 transaction.Targets()[0].SetThruDate(DateAdd(begin, static_cast<std::int32_t>(pick(60))));
             }
             // The lines may no longer match the source amount after the changes above.
             transaction.Balance();
             EXPECT_TRUE(standin::RecordTransaction(transaction).Succeeded());
             return true;
         }},
        {"a transaction deleted", 1,
         [&] {
             if (recorded.empty()) return false;
             const std::size_t index = pick(recorded.size());
             // An EXPECT, since an ASSERT returns without a value and a step has to return whether
             // it did something. The main loop stops the test on such a failure.
             EXPECT_TRUE(
                 standin::DeleteTransaction(recorded[index].first, recorded[index].second).Succeeded());
             recorded.erase(recorded.begin() + static_cast<std::ptrdiff_t>(index));
             return true;
         }},
        {"an item paid by another template", 1,
         [&] {
             // Items that are on transactions are moved too, which takes their owed and paid lines
             // to the new template.
             UseTemplate(any(items), any(templates));
             return true;
         }},
        {"a template's schedule or payee changed", 1,
         [&] {
             // The rules' frequency, one that the rules do not know for the template, the user's, or whether
             // the user's counts.
             CPaymentTemplate payment(any(templates));
             PaymentTemplateFields& fields = payment.Change();
             const char* const frequencies[] = {"FED-SEMIWEEKLY", "FED-MONTHLY", "FED-QUARTERLY",
                                                "CA-MONTHLY"};
             // Just a rules-defined template takes a rules frequency. A user-defined one gets by
             // with the user's schedule below, which may be none.
             if (payment.IsRulesDefined()) fields.rulesFrequencyId = any(frequencies);
             if (payment.IsRulesDefined() && chance()) fields.usesPreferredDates = !fields.usesPreferredDates;
             const FileAndPayUserFrequencyType::UserFrequencyTypeEnum userFrequencies[] = {
                 FileAndPayUserFrequencyType::None, FileAndPayUserFrequencyType::Weekly,
                 FileAndPayUserFrequencyType::Monthly, FileAndPayUserFrequencyType::Quarterly};
             fields.userFrequency = any(userFrequencies);
             fields.userScheduleNumber = chance() ? 15 : 31;
             if (chance()) fields.vendor = chance() ? agency : insurer;
             EXPECT_TRUE(payment.Save().Succeeded());
             return true;
         }},
        {"the service pays an item from a day, or no longer", 1,
         [&] {
             CCPayItem item(any(items));
             // A null date ends the service's payments of the item.
             item.Change().paidByServiceFrom = chance() ? day() : DateType32();
             EXPECT_TRUE(item.Save().Succeeded());
             return true;
         }},
        {"the subscription changed", 1,
         [&] {
             const FSService kinds[] = {FSService::Enhanced, FSService::Assisted, FSService::Basic};
             EXPECT_TRUE(standin::SaveSubscription(standin::PaidSubscription(any(kinds))).Succeeded());
             return true;
         }},
        {"a payroll item added", 1,
         [&] {
             // Items and templates share the counter, so a number is not used twice.
             const std::string name = "Item " + std::to_string(++added);
             // Half of the time the newest template is taken, so that a template just added soon
             // has an item to pay.
             items.push_back(
                 AddItem(name.c_str(), {.type = PayItemType::Deduction,
                                        .taxAuthority = chance() ? agency : insurer,
                                        .paymentTemplate = chance() ? templates.back() : any(templates)}));
             return true;
         }},
        {"a payroll item deleted", 1,
         [&] {
             const auto spare =
                 deletable(items, [&](RecordNumber item) { return itemsInUse.contains(item); });
             // Nothing to delete is no failure: the step reports it, and another is drawn.
             if (spare.empty()) return false;
             const RecordNumber item = any(spare);
             // Deleted in the company first and then in the test's own list, so that later steps
             // cannot pick it.
             DeleteUnused(CCPayItem(item));
             std::erase(items, item);
             return true;
         }},
        {"a payment template added", 1,
         [&] {
             const PaymentTemplateFields kinds[] = {
                 {.type = PaymentTemplateTypeType::RulesDefined,
                  .vendor = agency,
                  .rulesTemplateId = "CA-PIT",
                  .rulesFrequencyId = "CA-MONTHLY",
                  .rulesSubmitMethodId = "CHECK"},
                 {.type = PaymentTemplateTypeType::UserDefined,
                  .vendor = insurer,
                  .userFrequency = FileAndPayUserFrequencyType::Monthly,
                  .userScheduleNumber = 15},
                 // Set up, but on no schedule.
                 {.type = PaymentTemplateTypeType::UserDefined, .vendor = insurer},
             };
             const std::string name = "Template " + std::to_string(++added);
             templates.push_back(AddTemplate(name.c_str(), any(kinds)));
             return true;
         }},
        {"a payment template deleted", 1,
         [&] {
             const auto spare = deletable(templates, templateInUse);
             if (spare.empty()) return false;
             const RecordNumber payment = any(spare);
             DeleteUnused(CPaymentTemplate(payment));
             std::erase(templates, payment);
             return true;
         }},
    };

    std::vector<int> weights;
    for (const Step& step : steps) weights.push_back(step.weight);
    // The weights add up to 18, so a new paycheck comes in 4 of 18 draws. This keeps enough
    // transactions about for the other steps to work on.
    std::discrete_distribution<std::size_t> kind(weights.begin(), weights.end());

#ifdef NDEBUG
    // Each step costs a fresh build of the model to compare with, hence fewer steps in a debug
    // build.
    constexpr int kSteps = 600;
#else
    constexpr int kSteps = 150;
#endif
    FilingsAndPaymentsModel live;
    live.InitializeUpcomingPayments({}, {}, {});
    for (int step = 0; step < kSteps; ++step) {
        const Step* taken = nullptr;
        // Drawn again until a step finds something to do. This ends, because recording a paycheck
        // can be done at any time.
        do taken = &steps[kind(random)];
        while (!taken->take());
        // Checked before the comparison, so that a step that went wrong is reported as such and
        // not as a model that disagrees.
        ASSERT_FALSE(HasFailure()) << "at step " << step << ", " << taken->name;

        // Stops at the first difference, which names the step that caused it; later ones would
        // mostly repeat it.
        ASSERT_EQ(HeldBy(&live), HeldBy()) << "after step " << step << ", " << taken->name;
        // Agreement alone would not show an error that both models share, so the sums are checked
        // too: the amount due less what each payment made applied to it must be the net.
        for (UpcomingPayment* payment : live.GetUpcomingPayments()) {
            BalType applied;
            for (const LiabilitiesPaid* paid : payment->GetAppliedLiabPaidVector())
                BalAddPtr(&applied, paid->AppliedTo(payment));
            EXPECT_EQ(BalSubtract(payment->GetAmountDue(), applied), payment->GetNetAmountDue());
        }
    }
}

}  // namespace
