#pragma once

#include <velquin/company/LineRequest.h>
#include <velquin/company/TransactionData.h>

#include <optional>
#include <vector>

/// A set of record numbers.
class BitMap {
public:
    /// A number below zero is ignored.
    void SetBitN(RecordNumber number) {
        if (number < 0) return;
        if (!Covers(number)) m_bits.resize(static_cast<std::size_t>(number) + 1);
        m_bits[number] = true;
    }
    void ClearBitN(RecordNumber number) {
        if (Covers(number)) m_bits[number] = false;
    }
    bool TestBitN(RecordNumber number) const { return Covers(number) && m_bits[number]; }

private:
    bool Covers(RecordNumber number) const { return static_cast<std::size_t>(number) < m_bits.size(); }

    std::vector<bool> m_bits;
};

/// Selects transaction lines. The default selects all.
struct TCritType {
    enum class DateKind { TransactionDate, PayrollEffectiveDate };

    /// Essentials reads about twice as fast. It fills a line's two ids, view, date, effective date,
    /// transaction name, payroll item, amount and wage base, and leaves the rest empty.
    enum class Detail { Essentials, EssentialsAndQuantity, Everything };

    void SetView(TViewBitset selected) { views = selected; }
    bool Selects(const TargetData& line) const;
    bool SelectsPayItem(RecordNumber item) const { return !payItems || payItems->TestBitN(item); }

    TViewBitset views = TViewBitset::All();
    DateKind dateKind = DateKind::TransactionDate;
    /// Both days are included. A null date leaves its end of the range open.
    DateType32 from;
    DateType32 to;
    /// Bit 0 stands for the lines without a payroll item.
    std::optional<BitMap> payItems;
    Detail detail = Detail::Everything;
    /// The report engine chooses the detail from this.
    LineRequest request;
};
