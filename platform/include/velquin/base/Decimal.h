#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

/// An IEEE 754 decimal number of 16 digits. It is always finite: what would not be, such as a division
/// by zero, is zero.
class VelDecimal64 {
public:
    constexpr VelDecimal64() = default;
    /// `units` of ten to the power of minus `places`: (1999, 2) is 19.99.
    explicit VelDecimal64(std::int64_t units, int places = 0);

    /// Nothing unless the whole text is a number.
    static std::optional<VelDecimal64> Parse(std::string_view text);
    /// Keeps 15 digits, which is what a double holds for certain.
    static VelDecimal64 FromDouble(double value);

    double ToDouble() const;
    /// The number in units of `places` decimal places, rounded half away from zero. Nothing when the
    /// result cannot hold it.
    std::optional<std::int64_t> ToUnits(int places) const;
    /// The same for showing a number: one too large gives the largest of its sign. Never for storing it.
    std::int64_t ToUnitsOrLargest(int places) const;
    /// Half away from zero.
    VelDecimal64 Rounded(int places) const;

    bool IsZero() const;
    bool IsNegative() const;

    VelDecimal64 operator-() const;
    VelDecimal64 operator+(VelDecimal64 other) const;
    VelDecimal64 operator-(VelDecimal64 other) const;
    VelDecimal64 operator*(VelDecimal64 other) const;
    VelDecimal64 operator/(VelDecimal64 other) const;
    bool operator==(const VelDecimal64& other) const;
    std::weak_ordering operator<=>(const VelDecimal64& other) const;

private:
    static VelDecimal64 FromBits(std::uint64_t bits);

    static constexpr std::uint64_t kZeroBits = 0x31C0000000000000;
    std::uint64_t m_bits = kZeroBits;
};
