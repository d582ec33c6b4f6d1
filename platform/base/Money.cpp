/*
 * Calculates with amounts that carry a kind, and prints them. Sums keep a kind, while products and
 * quotients take percentages as fractions and give a plain amount. Only BalRound and Money2Str
 * round to cents.
 */
#include <velquin/base/Money.h>

#include <string>

namespace {

constexpr int kCentPlaces = 2;

std::uint8_t KindOfSum(const BalType& left, const BalType& right) {
    // A total that starts out empty takes the kind of the first amount added.
    return left.IsEmpty() ? right.Kind() : left.Kind();
}

VelDecimal64 AsFactor(const BalType& amount) {
    // VelDecimal64(1, 2) is 0.01, so 7.5 percent becomes 0.075.
    return amount.IsPercentage() ? amount.Value() * VelDecimal64(1, 2) : amount.Value();
}

}  // namespace

const BalType& refBalEmptyDollar() {
    static constexpr BalType kEmptyAmount;
    return kEmptyAmount;
}

BalType BalAdd(const BalType& left, const BalType& right) {
    return BalType(left.Value() + right.Value(), KindOfSum(left, right));
}

BalType BalSubtract(const BalType& left, const BalType& right) {
    return BalType(left.Value() - right.Value(), KindOfSum(left, right));
}

BalType BalNegate(const BalType& amount) { return BalType(-amount.Value(), amount.Kind()); }

BalType BalAbs(BalType amount) {
    amount.SetPositive();
    return amount;
}

BalType BalMultiply(const BalType& left, const BalType& right) {
    if (left.IsEmpty() || right.IsEmpty()) return {};
    return BalType(AsFactor(left) * AsFactor(right));
}

BalType BalDivide(const BalType& dividend, const BalType& divisor) {
    if (dividend.IsEmpty() || divisor.IsZero()) return {};
    return BalType(AsFactor(dividend) / AsFactor(divisor));
}

BalType BalRound(const BalType& amount) {
    return BalType(amount.Value().Rounded(kCentPlaces), amount.Kind());
}

Util::TString Money2Str(const BalType& amount, std::uint32_t flags) {
    const std::int64_t cents = amount.Value().ToUnitsOrLargest(kCentPlaces);
    std::string text = std::to_string(cents < 0 ? -cents : cents);
    // Leaves at least one digit before the point: 5 cents becomes 005 and then 0.05.
    if (text.size() <= kCentPlaces) text.insert(0, kCentPlaces + 1 - text.size(), '0');

    // For 123456789 cents this is 7, and commas go in at 4 and then 1, giving 1,234,567.89.
    std::size_t digitsBefore = text.size() - kCentPlaces;
    text.insert(digitsBefore, 1, '.');
    while (!(flags & kMoneyWithoutSeparators) && digitsBefore > 3) text.insert(digitsBefore -= 3, 1, ',');
    // The sign comes from the rounded cents, so -0.004 prints as 0.00.
    if (cents < 0 && !(flags & kMoneyWithoutSign)) text.insert(0, 1, '-');
    if (amount.IsPercentage()) text += '%';
    return Util::TString(text);
}
