/*
 * Turns ticked payments into liability checks through the preview data source and looks at the
 * checks that come out: how many there are, which periods they pay, to whom and through what day.
 * The payments belong to a built model, except for a credit put together by hand. The source
 * stands on one check at a time, counted from 1; a test steps it forwards or backwards and asks
 * for the current check as an edit tag. One test also records the checks and builds a new model,
 * to see what is still owed.
 */
#include "liabilities/LiabilitiesFixture.h"

#include <tamsel/liabilities/PreviewLiabilityDataSource.h>

#include <standin/company/Transactions.h>
#include <velquin/company/TransTag.h>
#include <velquin/component/RulesEnums.h>

#include <map>
#include <set>

namespace {

class PreviewLiabilityDataSourceTest : public LiabilitiesTest {
protected:
    /// Health insurance paid monthly, on the 15th of the next month.
    void PayInsuranceMonthly() const {
        CPaymentTemplate monthly(insuranceTemplate);
        monthly.SetUserFrequency(FileAndPayUserFrequencyType::Monthly);
        monthly.Change().userScheduleNumber = 15;
        ASSERT_TRUE(monthly.Save().Succeeded());
    }

    /// Health insurance owed for May and June, both ticked.
    std::vector<UpcomingPayment*> TickedInsurance() {
        // The schedule must change before the model is built. On the quarterly one of the fixture,
        // 10 May and 7 June would fall into one payment instead of two.
        PayInsuranceMonthly();
        for (const DateType32 date : {"2024-05-10"_date, "2024-06-07"_date})
            RecordPaycheck(date, {{salary, "1000"_usd}, {insurance, "-20"_usd}});
        // The model is kept in the fixture because the pointers returned are to payments that it
        // owns.
        model = BuiltModel();
        std::vector<UpcomingPayment*> ticked;
        for (UpcomingPayment* payment : model->GetUpcomingPayments()) {
            payment->SetChecked(payment->GetPaymentName() == "Health Insurance");
            if (payment->IsChecked()) ticked.push_back(payment);
        }
        return ticked;
    }

    std::unique_ptr<FilingsAndPaymentsModel> model;
};

TEST_F(PreviewLiabilityDataSourceTest, PaysAUserTemplatesTouchingPeriodsToOnePayeeWithOneCheck) {
    const std::vector<UpcomingPayment*> ticked = TickedInsurance();
    ASSERT_EQ(ticked.size(), 2U);
    // May and June touch, belong to one template and have one payee, so 20 and 20 go on a single
    // check of 40. The amount is negated before comparing because the source line of a check that
    // pays is negative.
    PreviewLiabilityDataSource source(model.get(), ticked, CAccnt(bank));
    EXPECT_EQ(source.GetTotalTransactionCount(), 1);
    EXPECT_EQ(source.GetCurrentPaymentIndex(), 1);

    TEditTag edit;
    ASSERT_TRUE(source.GetCurrentPaymentForPreview(&edit));
    EXPECT_EQ(BalNegate(edit.transaction.Source().GetAmount()), "40"_usd);
    EXPECT_NE(edit.flags & TEditTag::kPayment, 0U);
    // The payments that the check was made from are left as they were.
    EXPECT_EQ(ticked[0]->GetNetAmountDue(), "20"_usd);
}

/// Checks recorded from the ticked months of a monthly health insurance, and the ticked quarters of a dental
/// plan that the same insurer takes, pay just those periods.
TEST_F(PreviewLiabilityDataSourceTest, ChecksPayExactlyTheTickedPeriods) {
    PayInsuranceMonthly();
    // Dental has the payee and the 31 days of the fixture's insurance but keeps quarterly periods,
    // so that its quarters and the insurance's months can compete for one check.
    const RecordNumber dental = AddItem(
        "Dental",
        {.type = PayItemType::Deduction,
         .taxAuthority = insurer,
         .paymentTemplate = AddTemplate("Dental", {.type = PaymentTemplateTypeType::UserDefined,
                                                   .vendor = insurer,
                                                   .userFrequency = FileAndPayUserFrequencyType::Quarterly,
                                                   .userScheduleNumber = 31})});
    for (const DateType32 date :
         {"2024-07-12"_date, "2024-08-09"_date, "2024-09-06"_date, "2024-10-04"_date, "2024-11-08"_date})
        RecordPaycheck(date, {{salary, "1000"_usd}, {insurance, "-20"_usd}, {dental, "-5"_usd}});
    // A payment by its name and the month that its period begins in: July to November are 7 to 11.
    using Payment = std::pair<Util::TString, int>;
    // The month is enough to tell periods apart, as the paychecks are all of 2024.
    const Payment dentalQ3{"Dental", 7};
    const Payment dentalQ4{"Dental", 10};
    const auto health = [](int month) { return Payment{"Health Insurance", month}; };
    struct Case {
        const char* name;
        std::set<Payment> ticked;
        int checks;
    };
    // Payments share a check when the check's single period pays nothing that was not ticked. July
    // and September would take August along, so they need two checks. August to October is split
    // at the quarter's end. July to September beside the dental quarter fill the same three months
    // and need one, but August alone beside that quarter needs its own.
    const Case cases[] = {
        {"two months apart", {health(7), health(9)}, 2},
        {"two months of one quarter", {health(7), health(8)}, 1},
        {"a run across the end of a quarter", {health(8), health(9), health(10)}, 2},
        {"a quarter and the months that make it up", {health(7), health(8), health(9), dentalQ3}, 1},
        {"a quarter and a month after the first of it", {health(8), dentalQ3}, 2},
        {"a quarter and a month before its last", {dentalQ4, health(10)}, 2},
    };
    const auto paymentOf = [](const UpcomingPayment& payment) {
        return Payment{payment.GetPaymentName(), payment.GetShownBeginAccrualDate().GetMonth()};
    };
    for (const Case& test : cases) {
        // Built again for each case, so that neither ticks nor checks of the case before are left
        // in it.
        model = BuiltModel();
        std::vector<UpcomingPayment*> ticked;
        // What is not ticked must still be owed in full afterwards. What is ticked is not entered,
        // because a payment that is paid off leaves the list.
        std::map<Payment, BalType> expected;
        for (UpcomingPayment* payment : model->GetUpcomingPayments()) {
            if (payment->GetPaymentTemplate().IsRulesDefined()) continue;
            payment->SetChecked(test.ticked.contains(paymentOf(*payment)));
            if (payment->IsChecked())
                ticked.push_back(payment);
            else
                expected[paymentOf(*payment)] = payment->GetNetAmountDue();
        }
        // A ticked name and month that matched no payment would otherwise go unnoticed.
        ASSERT_EQ(ticked.size(), test.ticked.size()) << test.name;

        PreviewLiabilityDataSource source(model.get(), ticked, CAccnt(bank));
        EXPECT_EQ(source.GetTotalTransactionCount(), test.checks) << test.name;
        std::vector<TransPtrType> recorded;
        TEditTag edit;
        // The first check is there without a step; after that, stepping returns false once the
        // last check is passed, and the loop ends before it asks for a preview.
        for (bool more = source.GetCurrentPaymentForPreview(&edit); more;
             more = source.OnNext(nullptr) && source.GetCurrentPaymentForPreview(&edit)) {
            // Recording works on a copy and leaves the new record number in it, which is needed to
            // delete the check below.
            TransTag check = edit.transaction;
            ASSERT_TRUE(standin::RecordTransaction(check).Succeeded()) << test.name;
            recorded.push_back(check.GetMaster().GetRecNum());
        }

        std::map<Payment, BalType> left;
        const std::unique_ptr<FilingsAndPaymentsModel> afterwards = BuiltModel();
        for (const UpcomingPayment* payment : afterwards->GetUpcomingPayments())
            if (!payment->GetPaymentTemplate().IsRulesDefined())
                left[paymentOf(*payment)] = payment->GetNetAmountDue();
        // Comparing whole maps catches both a ticked period still owed and an unticked one partly
        // paid. For July and September ticked, what is left is 20 each for August, October and
        // November, and dental of 15 and 10.
        EXPECT_EQ(left, expected) << test.name;
        // The next case needs the five months owed in full again.
        for (const TransPtrType check : recorded)
            ASSERT_TRUE(standin::DeleteTransaction(check, TVIEW_LIABCHECK).Succeeded());
    }
}

TEST_F(PreviewLiabilityDataSourceTest, EveryLineOfACheckPaysThroughTheDayOfItsPeriodsEnd) {
    // The federal template follows a preferred schedule of its own too.
    CPaymentTemplate federalTemplate(federal);
    // With quarterly preferred dates, the federal payment for 10 May runs to 30 June like the
    // insurance, so one expected day serves both.
    federalTemplate.SetUsesPreferredDates(true);
    federalTemplate.SetUserFrequency(FileAndPayUserFrequencyType::Quarterly);
    ASSERT_TRUE(federalTemplate.Save().Succeeded());
    RecordPaycheck("2024-05-10"_date,
                   {{salary, "1000"_usd}, {withholding, "-100"_usd}, {insurance, "-20"_usd}},
                   {{companyTax, "-50"_usd}});
    model = BuiltModel();
    const std::vector<UpcomingPayment*> payments = model->GetUpcomingPayments();
    ASSERT_EQ(payments.size(), 2U);

    for (UpcomingPayment* payment : payments) {
        payment->SetChecked(true);
        PreviewLiabilityDataSource source(model.get(), {payment}, CAccnt(bank));
        TEditTag edit;
        ASSERT_TRUE(source.GetCurrentPaymentForPreview(&edit));
        const TransTag& check = edit.transaction;
        EXPECT_EQ(check.Source().GetThruDate(), "2024-06-30"_date) << payment->GetPaymentName();
        // Without a line the loop below would check nothing and pass.
        ASSERT_GT(check.GetNumTargets(), 0) << payment->GetPaymentName();
        // Target lines are counted from 1.
        for (int line = 1; line <= check.GetNumTargets(); ++line)
            EXPECT_EQ(check.GetTarget(line)->GetThruDate(), "2024-06-30"_date)
                << payment->GetPaymentName() << " line " << line;
    }
}

TEST_F(PreviewLiabilityDataSourceTest, ACreditFillsItsLinesButPaysNobody) {
    UpcomingPayment credit;
    credit.SetPaymentTemplate(CPaymentTemplate(insuranceTemplate));
    credit.SetPayableTo(CName(insurer));
    credit.SetPeriod(Util::TString(std::string(150, 'Q')));
    // Negative amounts make this a credit: the insurer owes the company 30.
    credit.GetPayItemMap().emplace(insurance, UpcomingPayment::PayItemAmounts{"-30"_usd, "-30"_usd, {}});
    credit.SetChecked(true);
    PreviewLiabilityDataSource source(nullptr, {&credit}, CAccnt(bank));

    TEditTag edit;
    ASSERT_TRUE(source.GetCurrentPaymentForPreview(&edit));
    // The line is filled in, but the payment flag that a real check carries is missing, the payee
    // is 0 and the source amount is positive, the reverse of a check that pays.
    EXPECT_EQ(edit.flags, TEditTag::kPreview);
    ASSERT_EQ(edit.transaction.GetNumTargets(), 1);
    EXPECT_EQ(edit.transaction.GetTarget(1)->GetAmount(), "-30"_usd);
    EXPECT_EQ(edit.transaction.Source().GetAmount(), "30"_usd);
    const MasterData& header = edit.transaction.GetMaster().Data();
    EXPECT_EQ(header.name, 0);
    EXPECT_FALSE(header.isEPayment);
    // The period's text is cut to fit the check.
    EXPECT_EQ(header.periodDescription, Util::TString(std::string(100, 'Q')));
    // It was the only one.
    EXPECT_FALSE(source.OnNext(nullptr));
    EXPECT_FALSE(source.GetCurrentPaymentForPreview(&edit));
}

TEST_F(PreviewLiabilityDataSourceTest, StepsBackToTheCheckBeforeAndNoFurtherThanTheFirst) {
    PreviewLiabilityDataSource source(model.get(), TickedInsurance(), CAccnt(bank));
    TEditTag edit;
    // There is just one check, so this steps past it: the index becomes 2 and there is nothing to
    // preview.
    source.IncrementSource();
    EXPECT_EQ(source.GetCurrentPaymentIndex(), 2);
    EXPECT_FALSE(source.GetCurrentPaymentForPreview(&edit));

    source.DecrementSource();
    // A second step back from index 2 would reach 0; the index stops at 1, and the check can be
    // had again.
    source.DecrementSource();
    EXPECT_EQ(source.GetCurrentPaymentIndex(), 1);
    ASSERT_TRUE(source.GetCurrentPaymentForPreview(&edit));
    EXPECT_EQ(BalNegate(edit.transaction.Source().GetAmount()), "40"_usd);
}

}  // namespace
