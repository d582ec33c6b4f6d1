#pragma once

#include <velquin/base/TString.h>

#include <cstdint>
#include <initializer_list>

/// The kind of a transaction.
enum TViewType : std::int32_t {
    TVIEW_NONE = 0,
    TVIEW_PAYCHECK = 20,
    TVIEW_LIABCHECK = 21,
    TVIEW_BEGINBALCHECK = 22,
    TVIEW_LIABADJUST = 23,
    TVIEW_CARRYOVER = 28,
    TVIEW_EFPLIABCHECK = 30,
    TVIEW_PRIORPMT = 31,
    TVIEW_REFUNDCHECK = 32,
};

/// What the user calls a transaction of this kind.
Util::TString ViewTypeName(TViewType view);

/// A set of transaction kinds.
class TViewBitset {
public:
    constexpr TViewBitset() = default;
    constexpr TViewBitset(std::initializer_list<TViewType> views) {
        for (const TViewType view : views) Add(view);
    }
    static constexpr TViewBitset All() { return TViewBitset(~Bits{0}); }

    constexpr void Add(TViewType view) { m_bits |= Bit(view); }
    constexpr bool Has(TViewType view) const { return (m_bits & Bit(view)) != 0; }
    constexpr bool Overlaps(TViewBitset other) const { return (m_bits & other.m_bits) != 0; }

    friend constexpr bool operator==(TViewBitset, TViewBitset) = default;

private:
    using Bits = std::uint64_t;
    static constexpr int kCapacity = 64;

    constexpr explicit TViewBitset(Bits bits) : m_bits(bits) {}
    static constexpr Bits Bit(TViewType view) { return view >= 0 && view < kCapacity ? Bits{1} << view : 0; }

    Bits m_bits = 0;
};

inline constexpr TViewBitset kPaycheckViews{TVIEW_PAYCHECK, TVIEW_BEGINBALCHECK};
inline constexpr TViewBitset kLiabilityPaymentViews{TVIEW_LIABCHECK,    TVIEW_LIABADJUST, TVIEW_CARRYOVER,
                                                    TVIEW_EFPLIABCHECK, TVIEW_PRIORPMT,   TVIEW_REFUNDCHECK};
