#pragma once

#include <velquin/base/Decimal.h>
#include <velquin/base/TString.h>

/// An amount of money, a quantity or a rate. The default one is empty: it counts as zero everywhere,
/// but can be told from an amount that was set to zero.
class BalType {
public:
    /// Flags of the kind byte.
    static constexpr std::uint8_t kPlain = 0x00;
    static constexpr std::uint8_t kPercentage = 0x08;
    static constexpr std::uint8_t kEmpty = 0x20;

    constexpr BalType() = default;
    constexpr explicit BalType(VelDecimal64 value, std::uint8_t kind = kPlain)
        : m_kind(kind), m_value(value) {}

    /// `units` of ten to the power of minus `places`: (1999, 2) is 19.99.
    static BalType Compose(std::int64_t units, int places = 0, std::uint8_t kind = kPlain) {
        return BalType(VelDecimal64(units, places), kind);
    }

    VelDecimal64 Value() const { return m_value; }
    std::uint8_t Kind() const { return m_kind; }
    bool IsEmpty() const { return (m_kind & kEmpty) != 0; }
    bool IsPercentage() const { return (m_kind & kPercentage) != 0; }
    bool IsZero() const { return m_value.IsZero(); }
    bool IsNegative() const { return m_value.IsNegative(); }
    bool IsPositive() const { return !IsZero() && !IsNegative(); }

    /// The same number, marked as a percentage: 5 becomes 5%.
    BalType AsPercentage() const { return BalType(m_value, m_kind | kPercentage); }
    void SetPositive() { m_value = IsNegative() ? -m_value : m_value; }

    /// By value; the kind plays no part.
    bool operator==(const BalType& other) const { return m_value == other.m_value; }
    std::weak_ordering operator<=>(const BalType& other) const { return m_value <=> other.m_value; }

private:
    std::uint8_t m_kind = kEmpty;
    VelDecimal64 m_value;
};

const BalType& refBalEmptyDollar();
inline BalType BalCreate(std::int64_t whole) { return BalType::Compose(whole); }

/// A sum or difference has the kind of its first operand that is not empty.
BalType BalAdd(const BalType& left, const BalType& right);
BalType BalSubtract(const BalType& left, const BalType& right);
inline void BalAddPtr(BalType* sum, const BalType& amount) { *sum = BalAdd(*sum, amount); }
BalType BalNegate(const BalType& amount);
BalType BalAbs(BalType amount);
/// A percentage counts in hundredths. The product is empty when a factor is, and is not rounded to cents.
BalType BalMultiply(const BalType& left, const BalType& right);
/// Keeps its digits. Empty when the dividend is empty or the divisor zero.
BalType BalDivide(const BalType& dividend, const BalType& divisor);
/// To cents, half away from zero.
BalType BalRound(const BalType& amount);

/// For amounts that cross COM, and nothing else.
inline BalType Double2Bal(double value) { return BalType(VelDecimal64::FromDouble(value)); }
inline double Bal2Double(const BalType& amount) { return amount.Value().ToDouble(); }

inline constexpr std::uint32_t kMoneyWithoutSign = 0x4;
inline constexpr std::uint32_t kMoneyWithoutSeparators = 0x1000000;

/// Rounded to cents, as in -1,234.50. A percentage ends in %, as in 6.20%.
Util::TString Money2Str(const BalType& amount, std::uint32_t flags = 0);
