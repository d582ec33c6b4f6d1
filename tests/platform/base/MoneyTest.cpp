/*
 * Pins down the arithmetic and the writing of money amounts: rounding, decimal results, empty
 * amounts and the trip through double.
 */
#include "support/Values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Money, RoundsHalfAwayFromZeroAndWritesCents) {
    // Halves move away from zero on both sides: 2.675 gives 2.68 and -2.665 gives -2.67. An amount
    // that rounds to zero loses its minus sign.
    const std::pair<BalType, const char*> cases[] = {
        {"2.675"_usd, "2.68"},
        {"-2.665"_usd, "-2.67"},
        {"-0.004"_usd, "0.00"},
        {BalType(), "0.00"},
        {"0.05"_usd, "0.05"},
        {"999.995"_usd, "1,000.00"},
        {"-123456.7"_usd, "-123,456.70"},
        {"6.2"_usd.AsPercentage(), "6.20%"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Money2Str(amount), text);
        EXPECT_EQ(BalRound(amount), BalType::Compose(*amount.Value().ToUnits(2), 2));
    }
    EXPECT_EQ(Money2Str("-1234567.5"_usd, kMoneyWithoutSign | kMoneyWithoutSeparators), "1234567.50");
}

TEST(Money, CalculatesInDecimal) {
    EXPECT_EQ(BalAdd("0.1"_usd, "0.2"_usd), "0.3"_usd);
    EXPECT_EQ(BalMultiply("6.2"_usd.AsPercentage(), "1234.56"_usd), "76.54272"_usd);
    EXPECT_EQ(BalDivide("1"_usd, "3"_usd), "0.3333333333333333"_usd);
    EXPECT_LT("-0.01"_usd, BalType());
    // Empty and zero differ: adding a zero to an empty amount gives a real amount, while dividing
    // by zero gives an empty one.
    EXPECT_FALSE(BalAdd(BalType(), "0"_usd).IsEmpty());
    EXPECT_TRUE(BalDivide("1"_usd, "0"_usd).IsEmpty());
}

TEST(Money, CrossesDoubleWithoutLosingACent) {
    // Steps grow by about 0.2 percent, so the loop covers fourteen digits quickly. The added 1
    // keeps it moving while cents / 500 is still 0.
    for (std::int64_t cents = 1; cents < 100'000'000'000'000; cents += cents / 500 + 1) {
        const BalType amount = BalType::Compose(-cents, 2);
        ASSERT_EQ(Double2Bal(Bal2Double(amount)), amount);
    }
    EXPECT_TRUE(Double2Bal(std::nan("")).IsZero());
}

}  // namespace
