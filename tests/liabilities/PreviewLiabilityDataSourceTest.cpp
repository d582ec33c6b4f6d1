#include "liabilities/LiabilitiesFixture.h"

#include <tamsel/liabilities/PreviewLiabilityDataSource.h>

#include <velquin/company/TransTag.h>
#include <velquin/component/RulesEnums.h>

namespace {

class PreviewLiabilityDataSourceTest : public LiabilitiesTest {
protected:
    /// Health insurance owed for the second and the third quarter, both ticked.
    std::vector<UpcomingPayment*> TickedInsurance() {
        for (const DateType32 date : {"2024-05-10"_date, "2024-08-09"_date})
            RecordPaycheck(date, {{salary, "1000"_usd}, {insurance, "-20"_usd}});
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

TEST_F(PreviewLiabilityDataSourceTest, PaysAUserTemplatesPaymentsToOnePayeeInOneYearWithOneCheck) {
    const std::vector<UpcomingPayment*> ticked = TickedInsurance();
    ASSERT_EQ(ticked.size(), 2U);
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

TEST_F(PreviewLiabilityDataSourceTest, EveryLineOfACheckPaysThroughTheDayOfItsPeriodsEnd) {
    // The federal template follows a preferred schedule of its own too.
    CPaymentTemplate federalTemplate(federal);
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
        ASSERT_GT(check.GetNumTargets(), 0) << payment->GetPaymentName();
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
    credit.GetPayItemMap().emplace(insurance, UpcomingPayment::PayItemAmounts{"-30"_usd, "-30"_usd, {}});
    credit.SetChecked(true);
    PreviewLiabilityDataSource source(nullptr, {&credit}, CAccnt(bank));

    TEditTag edit;
    ASSERT_TRUE(source.GetCurrentPaymentForPreview(&edit));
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
    source.IncrementSource();
    EXPECT_EQ(source.GetCurrentPaymentIndex(), 2);
    EXPECT_FALSE(source.GetCurrentPaymentForPreview(&edit));

    source.DecrementSource();
    source.DecrementSource();
    EXPECT_EQ(source.GetCurrentPaymentIndex(), 1);
    ASSERT_TRUE(source.GetCurrentPaymentForPreview(&edit));
    EXPECT_EQ(BalNegate(edit.transaction.Source().GetAmount()), "40"_usd);
}

}  // namespace
