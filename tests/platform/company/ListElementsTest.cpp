#include "support/CompanyTest.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/Lists.h>
#include <velquin/company/CAccnt.h>
#include <velquin/company/CCPayItem.h>
#include <velquin/company/CName.h>
#include <velquin/company/CWorkersCompCode.h>

using standin::AddElement;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class ListElements : public CompanyTest {};

TEST_F(ListElements, APayPeriodBeginsAfterThePreviousOneEnds) {
    using enum PayFrequency;
    const std::tuple<PayFrequency, DateType32, DateType32> cases[] = {
        {Weekly, "2024-01-05"_date, "2023-12-30"_date},
        {BiWeekly, "2024-03-08"_date, "2024-02-24"_date},
        {SemiMonthly, "2024-03-15"_date, "2024-03-01"_date},
        {SemiMonthly, "2024-02-29"_date, "2024-02-16"_date},
        {SemiMonthly, "2024-12-31"_date, "2024-12-16"_date},
        {SemiMonthly, "2024-01-10"_date, "2023-12-26"_date},
        {SemiMonthly, "2024-01-25"_date, "2024-01-11"_date},
        {Monthly, "2024-04-30"_date, "2024-04-01"_date},
        {Quarterly, "2024-06-30"_date, "2024-04-01"_date},
        {Annual, "2024-12-31"_date, "2024-01-01"_date},
        {Weekly, NullDate(), NullDate()},
    };
    for (const auto& [frequency, end, begin] : cases) {
        CPaySchedule schedule(kNewRecordNumber);
        schedule.Change() = {.frequency = frequency, .periodEnd = end};
        EXPECT_EQ(schedule.GetPayPeriodBeginDate(), begin) << DateToIsoString(end);
    }
}

TEST_F(ListElements, PayDatesAndLeadDaysPassOverWeekends) {
    const auto sunday = AddElement<CPaySchedule>("Sunday", {.payDate = "2024-06-16"_date, .leadDays = 2});
    const auto monday = AddElement<CPaySchedule>("Monday", {.payDate = "2024-06-17"_date, .leadDays = 2});

    EXPECT_EQ(sunday.GetNextActualPayDate(false), "2024-06-14"_date);
    EXPECT_EQ(sunday.GetNextActualPayDate(true), "2024-06-12"_date);
    EXPECT_EQ(monday.GetNextActualPayDate(false), "2024-06-17"_date);
    EXPECT_EQ(monday.GetNextActualPayDate(true), "2024-06-13"_date);
}

TEST_F(ListElements, ARateHoldsUntilTheDayBeforeTheNext) {
    const auto code = AddElement<CWorkersCompCode>("8810");
    code.SaveRate("2024-07-01"_date, "9"_usd);
    code.SaveRate("2024-01-01"_date, "1.25"_usd);
    code.SaveRate("2024-07-01"_date, "1.4"_usd);
    AddElement<CWorkersCompCode>("5645").SaveRate("2024-03-01"_date, "7"_usd);

    const RateHistory history = code.GetRateHistory();
    EXPECT_THAT(history.Periods(), ElementsAre(FieldsAre("2024-01-01"_date, "2024-06-30"_date, "1.25"_usd),
                                               FieldsAre("2024-07-01"_date, HighDate(), "1.4"_usd)));
    EXPECT_TRUE(history.GetRate("2023-12-31"_date).IsEmpty());
    EXPECT_EQ(history.GetRate("2024-07-01"_date), "1.4"_usd);
    EXPECT_EQ(code.GetCurrentRate().rate, "1.25"_usd);
    EXPECT_EQ(code.GetNextRate().start, "2024-07-01"_date);
}

TEST_F(ListElements, ATaxThatTheServicePaysIsNoScheduledLiability) {
    const auto tax =
        AddElement<CCPayItem>("Tax", {.type = PayItemType::FederalTax, .paidByServiceFrom = kToday});
    const auto wages = AddElement<CCPayItem>("Wages", {.type = PayItemType::Hourly});

    EXPECT_FALSE(tax.IsLiabilityItemForScheduledLiabs(kToday, 0, true));
    EXPECT_TRUE(tax.IsLiabilityItemForScheduledLiabs(kToday, 0, false));
    EXPECT_TRUE(tax.IsLiabilityItemForScheduledLiabs(DateSub(kToday, 1), 0, true));
    EXPECT_FALSE(wages.IsLiabilityItemForScheduledLiabs(kToday, 0, false));
}

TEST_F(ListElements, AUserDefinedTemplateIsKnownByItsPayrollItem) {
    const auto payment = AddElement<CPaymentTemplate>("0f8c", {.type = PaymentTemplateTypeType::UserDefined});
    AddElement<CCPayItem>("Other");
    AddElement<CCPayItem>("Health", {.paymentTemplate = payment.GetRecNum()});
    const auto dental = AddElement<CCPayItem>("Dental", {.paymentTemplate = payment.GetRecNum()});

    EXPECT_EQ(payment.GetDisplayName(dental.GetRecNum()), "Dental");
    EXPECT_EQ(payment.GetDisplayName(), "Health");
    EXPECT_EQ(CPaymentTemplate().GetDisplayName(), "");
}

TEST_F(ListElements, AJobIsQualifiedByItsCustomerEvenInADamagedFile) {
    const auto customer = AddElement<CName>("Mill");
    const auto job = AddElement<CName>("Roof", {.parent = customer.GetRecNum()});
    EXPECT_EQ(job.GetQualifiedName(), "Mill:Roof");

    Sql("UPDATE name SET parent_id = 2 WHERE name = 'Mill'");
    EdListRefreshList(GetNameListPtr());
    EXPECT_THAT(job.GetQualifiedName().c_str(), testing::EndsWith(":Mill:Roof"));
}

TEST_F(ListElements, StatesAreNumberedAlikeInCodesAndTexts) {
    const std::tuple<StateType, const char*, const char*> cases[] = {{StateType::Federal, "", "Federal"},
                                                                     {StateType::NY, "NY", "New York"},
                                                                     {StateType::WY, "WY", "Wyoming"}};
    for (const auto& [state, code, name] : cases) {
        EXPECT_EQ(StateNameFromStateType(state), code);
        EXPECT_EQ(StateDisplayName(state), name);
    }
    EXPECT_EQ(StateNameFromStateType(static_cast<StateType>(-1)), "");
}

}  // namespace

// A list that cannot be read is not an empty list: the read is noted as failed, and until that is forgotten
// nothing is written on the strength of what was read.
TEST_F(ListElements, AListThatCannotBeReadStopsTheWritesUntilItIsForgotten) {
    AddElement<CName>("Ada Moss");
    Sql("UPDATE name SET type = 'employee'");
    Reopen();

    EXPECT_EQ(standin::FindRecordNumber(EdListTypeType::Name, "Ada Moss"), 0);
    EXPECT_EQ(standin::FailedRead(),
              "name row 1, column type, holds 'employee', which is not a whole number");
    CAccnt account(kNewRecordNumber);
    account.SetName("Rent");
    EXPECT_TRUE(account.Save().Failed());
    EXPECT_THAT(Sql("SELECT count(*) FROM account"), ElementsAre("0"));

    standin::ForgetFailedRead();
    EXPECT_TRUE(account.Save().Succeeded());
    EXPECT_EQ(standin::FailedRead(), std::nullopt);
}
