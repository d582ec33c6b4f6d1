/*
 * Decimal arithmetic on 64-bit numbers, done by the BID library on the raw bits that each
 * VelDecimal64 holds. Halves round away from zero, except in the conversion to double. Sums,
 * products, quotients, parsed text and roundings pass through FromBits, which replaces infinity
 * and NaN with the default number. A division by zero therefore raises no error, and comparisons
 * need not think of NaN.
 */
#include <velquin/base/Decimal.h>

#include <array>
#include <charconv>
#include <limits>
#include <string>

// The calling convention of libbidgcc000: values by value, rounding mode and flags as arguments.
#define DECIMAL_CALL_BY_REFERENCE 0
// These settings must come before bid_conf.h, which chooses the function signatures by them.
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

namespace {

constexpr _IDEC_round kHalfAway = BID_ROUNDING_TIES_AWAY;

/// Calls an operation whose last parameter takes the exception flags, which FromBits makes needless.
template <class Operation, class... Arguments>
auto Call(Operation operation, Arguments... arguments) {
    _IDEC_flags flags = 0;
    return operation(arguments..., &flags);
}

// Moves only the exponent: 1234 scaled by -2 is 12.34.
BID_UINT64 Scaled(BID_UINT64 bits, int powerOfTen) { return Call(bid64_scalbn, bits, powerOfTen, kHalfAway); }

}  // namespace

// The format holds 16 digits, so longer units are rounded on the way in.
VelDecimal64::VelDecimal64(std::int64_t units, int places)
    : m_bits(Scaled(Call(bid64_from_int64, units, kHalfAway), -places)) {}

VelDecimal64 VelDecimal64::FromBits(std::uint64_t bits) {
    // With these four bits below the sign all set, the pattern is an infinity or a NaN.
    constexpr std::uint64_t kNotFinite = 0x7800000000000000;
    VelDecimal64 number;
    if ((bits & kNotFinite) != kNotFinite) number.m_bits = bits;
    return number;
}

std::optional<VelDecimal64> VelDecimal64::Parse(std::string_view text) {
    // The double only proves that the whole text is a number. The value is read from the text
    // again as a decimal, so 0.1 stays exact.
    double checked = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), checked);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    std::string terminated(text);
    const BID_UINT64 bits = Call(bid64_from_string, terminated.data(), kHalfAway);
    // from_chars also accepts inf and nan, which are refused here.
    return bid64_isFinite(bits) ? std::optional(FromBits(bits)) : std::nullopt;
}

VelDecimal64 VelDecimal64::FromDouble(double value) {
    std::array<char, 32> text{};
    // Fifteen digits drop the binary noise: 0.1 + 0.2 becomes 0.3 and not 0.30000000000000004. An
    // infinity or NaN fails in Parse and gives the default number.
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::general,
                                       std::numeric_limits<double>::digits10);
    return Parse({text.data(), written.ptr}).value_or(VelDecimal64());
}

double VelDecimal64::ToDouble() const { return Call(bid64_to_binary64, m_bits, BID_ROUNDING_TO_NEAREST); }

std::optional<std::int64_t> VelDecimal64::ToUnits(int places) const {
    _IDEC_flags flags = 0;
    // 1.005 at two places is 100.5 and gives 101. The invalid flag reports a result that does not
    // fit in 64 bits.
    const std::int64_t units = bid64_to_int64_rninta(Scaled(m_bits, places), &flags);
    if (flags & BID_INVALID_EXCEPTION) return std::nullopt;
    return units;
}

std::int64_t VelDecimal64::ToUnitsOrLargest(int places) const {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // The negative limit is -kLargest and not the lowest int64, so that a caller can negate it.
    return ToUnits(places).value_or(IsNegative() ? -kLargest : kLargest);
}

VelDecimal64 VelDecimal64::Rounded(int places) const {
    // At two places 2.345 becomes 234.5, then 235, then 2.35.
    return FromBits(Scaled(Call(bid64_round_integral_nearest_away, Scaled(m_bits, places)), -places));
}

bool VelDecimal64::IsZero() const { return bid64_isZero(m_bits) != 0; }

// A zero can carry a sign in this format, and must not count as negative.
bool VelDecimal64::IsNegative() const { return bid64_isSigned(m_bits) && !IsZero(); }

VelDecimal64 VelDecimal64::operator-() const { return IsZero() ? *this : FromBits(bid64_negate(m_bits)); }

VelDecimal64 VelDecimal64::operator+(VelDecimal64 other) const {
    return FromBits(Call(bid64_add, m_bits, other.m_bits, kHalfAway));
}

VelDecimal64 VelDecimal64::operator-(VelDecimal64 other) const {
    return FromBits(Call(bid64_sub, m_bits, other.m_bits, kHalfAway));
}

VelDecimal64 VelDecimal64::operator*(VelDecimal64 other) const {
    return FromBits(Call(bid64_mul, m_bits, other.m_bits, kHalfAway));
}

VelDecimal64 VelDecimal64::operator/(VelDecimal64 other) const {
    return FromBits(Call(bid64_div, m_bits, other.m_bits, kHalfAway));
}

bool VelDecimal64::operator==(const VelDecimal64& other) const {
    // Compares values, not bits: 1.0 and 1.00 are equal though stored differently.
    return Call(bid64_quiet_equal, m_bits, other.m_bits) != 0;
}

std::weak_ordering VelDecimal64::operator<=>(const VelDecimal64& other) const {
    if (Call(bid64_quiet_less, m_bits, other.m_bits)) return std::weak_ordering::less;
    return *this == other ? std::weak_ordering::equivalent : std::weak_ordering::greater;
}
