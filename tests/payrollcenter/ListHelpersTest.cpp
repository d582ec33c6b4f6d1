/*
 * Checks three small helpers of the payroll center's lists without opening a pane: the wording of
 * due dates, the filling of numbered places in a text, and the sum of a transaction's direct
 * deposit lines.
 */
#include "support/CompanyTest.h"

#include <tamsel/payrollcenter/FormatPositional.h>
#include <tamsel/payrollcenter/PayLiabHistoryAllPaymentsListCtrl.h>
#include <tamsel/payrollcenter/RowStatus.h>

#include <standin/company/Lists.h>
#include <velquin/company/TransTag.h>

namespace {

using ListHelpersTest = CompanyTest;

// The days sit on both sides of each change of unit. Days are counted up to 13, whole weeks up to
// 60 (60 / 7 gives 8), and months up to 180.
TEST_F(ListHelpersTest, SaysHowFarOffADateIs) {
    const std::pair<int, const char*> cases[] = {
        {-1, "Overdue"}, {0, "Due"},      {1, "Tomorrow"},  {2, "2 Days"},     {13, "13 Days"},
        {14, "2 Weeks"}, {60, "8 Weeks"}, {61, "2 Months"}, {180, "6 Months"}, {181, "> 6 Months"},
    };
    const DateType32 reference = CreateDate(1, 3, 2024);
    for (const auto& [days, text] : cases)
        EXPECT_EQ(FormatDueText(DateAdd(reference, days), reference), text);
    EXPECT_TRUE(IsStatusText(FormatDueText(reference, reference), RowStatus::Due));
    // A null date counts as overdue, unlike the impossible dates below, which give an empty text.
    EXPECT_TRUE(IsStatusText(FormatDueText(NullDate(), reference), RowStatus::Overdue));

    // A date that no calendar has is not due at all.
    for (const DateType32 impossible :
         {CreateDate(32, 3, 2024), CreateDate(0, 4, 2024), CreateDate(1, 0, 2025)})
        EXPECT_EQ(FormatDueText(impossible, reference), "") << impossible.Packed();
    EXPECT_EQ(FormatDueText(reference, CreateDate(30, 2, 2024)), "");
}

TEST_F(ListHelpersTest, FillsPlacesByTheirDigitsAndOnlyOnce) {
    Util::TString result;
    // The null argument leaves %2 standing, and the "%1" put in for %3 is not filled again.
    FormatPositional(result, "%3 %1%1 %2 %0 %x 100%", "a", nullptr, "%1");
    EXPECT_EQ(result, "%1 aa %2 %0 %x 100%");
}

TEST_F(ListHelpersTest, SumsOnlyDirectDepositLines) {
    const auto deposit = standin::AddElement<CCPayItem>("Deposit", {.type = PayItemType::DirectDeposit});
    const auto salary = standin::AddElement<CCPayItem>("Salary", {.type = PayItemType::Salary});
    TransTag transaction;
    EXPECT_TRUE(SumTargetsOfPayItemType(&transaction).IsEmpty());
    EXPECT_TRUE(SumTargetsOfPayItemType(nullptr).IsEmpty());

    transaction.SetTotTargets(2);
    for (int index = 0; TargType & target : transaction.Targets()) {
        target.SetPayItem(index == 1 ? salary : deposit);
        target.SetAllAmounts(BalCreate(1 << index++));
    }
    EXPECT_EQ(SumTargetsOfPayItemType(&transaction), BalCreate(5));
}

}  // namespace
