/*
 * Checks that an upcoming payment starts out empty, that adding two payments merges them, and that
 * records of paid lines are told apart. Payment() builds the operands with totals that agree with
 * their items, so the expected sums follow from the numbers in each test. The last test needs no
 * payment and compares two LiabilitiesPaid records directly.
 */
#include "support/Values.h"

#include <tamsel/liabilities/UpcomingPayment.h>

#include <gmock/gmock.h>

namespace {

UpcomingPayment Payment(const char* period, DateType32 begin, DateType32 end, DateType32 due,
                        std::vector<std::pair<int, BalType>> items) {
    UpcomingPayment payment;
    payment.SetPeriod(period);
    payment.SetBeginAccrualDate(begin);
    payment.SetEndAccrualDate(end);
    payment.SetDueDate(due);
    BalType total;
    for (const auto& [item, owed] : items) {
        // The three amounts of an item get one value, so a merge can be checked with the same
        // number for owed and wageBase.
        payment.GetPayItemMap().emplace(item, UpcomingPayment::PayItemAmounts{owed, owed, owed});
        BalAddPtr(&total, owed);
    }
    payment.SetAmountDue(total);
    payment.SetNetAmountDue(total);
    return payment;
}

TEST(UpcomingPaymentTest, ANewPaymentHasNoPeriodDatesOrAmounts) {
    const UpcomingPayment payment;
    EXPECT_EQ(payment.GetPeriod(), "N/A");
    EXPECT_TRUE(payment.GetDueDate().IsZero());
    EXPECT_TRUE(payment.GetAmountDue().IsEmpty());
    EXPECT_TRUE(payment.GetTargetsForReportCopy().empty());
    EXPECT_FALSE(payment.IsChecked());
}

TEST(UpcomingPaymentTest, AddingMergesAmountsItemsAndTheWidestPeriodIntoTheLeftOnly) {
    UpcomingPayment left = Payment("April", "2024-04-01"_date, "2024-04-30"_date, "2024-05-15"_date,
                                   {{1, "100"_usd}, {2, "50"_usd}});
    UpcomingPayment right = Payment("May", "2024-05-01"_date, "2024-05-31"_date, "2024-06-15"_date,
                                    {{1, "30"_usd}, {3, "7"_usd}});

    // Due amounts of 150 and 37 make 187. Item 1 is on both sides and becomes 100 + 30 = 130,
    // while items 2 and 3 are carried over as they are. April and May differ, so the text becomes
    // Custom.
    left += right;
    EXPECT_EQ(left.GetAmountDue(), "187"_usd);
    EXPECT_EQ(left.GetNetAmountDue(), "187"_usd);
    EXPECT_EQ(left.GetBeginAccrualDate(), "2024-04-01"_date);
    EXPECT_EQ(left.GetEndAccrualDate(), "2024-05-31"_date);
    EXPECT_EQ(left.GetDueDate(), "2024-05-15"_date);
    EXPECT_EQ(left.GetPeriod(), "Custom");
    const auto items = left.GetPayItemMapCopy();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items.count(1), 1U);
    EXPECT_EQ(items.find(1)->second.owed, "130"_usd);
    EXPECT_EQ(items.find(1)->second.wageBase, "130"_usd);
    EXPECT_EQ(items.find(2)->second.owed, "50"_usd);
    // The right operand must keep its own 30 + 7 = 37 and its own text.
    EXPECT_EQ(right.GetAmountDue(), "37"_usd);
    EXPECT_EQ(right.GetPeriod(), "May");
}

TEST(UpcomingPaymentTest, APeriodTextStaysWhenBothAgreeOrItIsCustomAlready) {
    // Texts agree regardless of case, and the left spelling is kept. Custom on either side wins.
    for (const auto& [left, right, merged] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"Q2 2024", "q2 2024", "Q2 2024"}, {"Custom", "May", "Custom"}, {"May", "Custom", "Custom"}}) {
        UpcomingPayment first = Payment(left, {}, {}, {}, {});
        UpcomingPayment second = Payment(right, {}, {}, {}, {});
        EXPECT_EQ((first + second).GetPeriod(), merged) << left << " + " << right;
    }
}

// The records differ in targetRecNum alone. If neither were less than the other, a container
// ordered by Less would take them for one and drop a payment.
TEST(UpcomingPaymentTest, TwoEqualLinesOfOneCheckAreTwoPaidRecords) {
    const LiabilitiesPaid first{.targetRecNum = 7, .transactionRecNum = 3, .amount = "-10"_usd};
    const LiabilitiesPaid second{.targetRecNum = 8, .transactionRecNum = 3, .amount = "-10"_usd};
    const LiabilitiesPaid::Less less;
    EXPECT_TRUE(less(&first, &second));
    EXPECT_FALSE(less(&second, &first));
}

}  // namespace
