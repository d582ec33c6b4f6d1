#pragma once

#include <tamsel/frame/PayrollCenterList.h>

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/base/Strings.h>

#include <algorithm>
#include <functional>

/// A list of the Payroll Centre: a row type, a table of columns, a loader and its clicks.
///
/// A `key` below is a member of the row, or any function of the row.
template <class Row>
class TAMSEL_API RowList : public PayrollCenterList {
public:
    /// In the order shown.
    const std::vector<Row>& GetRows() const { return m_rows; }

protected:
    using Order = std::function<bool(const Row&, const Row&)>;
    using Style = std::function<void(const Row&, const Cell&)>;

    struct Column {
        /// Without it the cells have no text.
        std::function<Util::TString(const Row&)> text = {};
        /// Ascending. Without it the column does not sort.
        Order order = {};
        /// Draws an icon or a check box, or changes the look of the text.
        Style style = {};
    };
    using Columns = std::vector<Column>;

    using PayrollCenterList::PayrollCenterList;

    /// In the order of the list's resource.
    virtual const Columns& GetColumns() const = 0;

    /// Texts compare without regard to case.
    template <class Key>
    static Order SmallestFirst(Key key) {
        return [key](const Row& left, const Row& right) {
            return IsLess(std::invoke(key, left), std::invoke(key, right));
        };
    }
    template <class Key>
    static Order LargestFirst(Key key) {
        return Reversed(SmallestFirst(key));
    }

    template <class Key>
    static Column TextColumn(Key key, Style style = {}) {
        return {key, SmallestFirst(key), std::move(style)};
    }
    template <class Key>
    static Column DateColumn(Key key) {
        return {[key](const Row& row) { return DateToString(std::invoke(key, row), YearFormat::Preferred); },
                SmallestFirst(key)};
    }
    /// Without an `order`, the smallest amount comes first.
    template <class Key>
    static Column MoneyColumn(Key key, std::uint32_t moneyFlags = 0, Order order = {}) {
        return {[key, moneyFlags](const Row& row) { return Money2Str(std::invoke(key, row), moneyFlags); },
                order ? std::move(order) : SmallestFirst(key)};
    }

    /// When the list is marked for loading, shows the rows that `load` answers.
    template <class Loader>
    void Repopulate(Loader load) {
        if (!m_needsRepopulate) return;
        SetRows(load());
        m_needsRepopulate = false;
    }

    void SetRows(std::vector<Row> rows) {
        m_rows = std::move(rows);
        ShowRows();
    }

    /// Null for a row that the list does not have.
    const Row* RowAt(std::int32_t row) const {
        return row >= 0 && row < CountRows() ? &m_rows[row] : nullptr;
    }
    const Row* SelectedRow() const { return RowAt(GetSelRow()); }

    /// Call ShowRows after changing them.
    std::vector<Row> m_rows;

private:
    static bool IsLess(const Util::TString& left, const Util::TString& right) {
        return Util::CompareStrings(left, right) < 0;
    }
    template <class Value>
    static bool IsLess(const Value& left, const Value& right) {
        return left < right;
    }
    static Order Reversed(Order order) {
        return [order](const Row& first, const Row& second) { return order(second, first); };
    }

    std::int32_t CountRows() const final { return static_cast<std::int32_t>(m_rows.size()); }
    std::int32_t CountColumns() const final { return static_cast<std::int32_t>(GetColumns().size()); }

    Util::TString TextOfCell(std::int32_t row, std::int32_t column) const final {
        const auto& text = GetColumns()[column].text;
        return text ? text(m_rows[row]) : Util::TString();
    }

    void StyleCell(std::int32_t row, std::int32_t column, const Cell& cell) const final {
        if (const Style& style = GetColumns()[column].style) style(m_rows[row], cell);
    }

    void SortRows(std::int32_t column, bool ascending) final {
        if (const Order& order = GetColumns()[column].order)
            std::stable_sort(m_rows.begin(), m_rows.end(), ascending ? order : Reversed(order));
    }
};
