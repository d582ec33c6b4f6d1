#pragma once

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>
#include <velquin/base/Status.h>
#include <velquin/company/DQEFields.h>
#include <velquin/company/RecordNumber.h>
#include <velquin/company/ViewType.h>

#include <memory>
#include <variant>
#include <vector>

namespace DQE {

enum class SelectOp : std::int32_t {
    /// The value is a text that lists whole numbers, as in "(12, 15)". "()" and "" list none.
    In = 4,
    Equal = 6,
    NotEqual = 7,
    AtLeast = 10,
    AtMost = 11,
    EqualIgnoringCase = 31,
};
enum class JoinOp : std::int32_t { And = 2, Or = 3 };
enum class SortDir : std::int32_t { Ascending = 1, Descending = 2 };
enum class Aggregation : std::int32_t { None = 0, Sum = 1 };

/// Names a statement of the query that made it.
enum class Statement : std::size_t {};

/// What a field is compared with: a number or flag, a date, a text, or another field.
using Operand = std::variant<std::int64_t, DateType32, Util::TString, FieldId>;

/// A row of a result. Its columns are counted from 0, in the order selected; one that has no value, or is
/// not there, reads as zero or empty.
class IDBResultSetRow {
public:
    using Cell = std::variant<std::monostate, std::int64_t, Util::TString>;
    explicit IDBResultSetRow(std::vector<Cell> cells) : m_cells(std::move(cells)) {}

    TransPtrType GetTransPtrType(int column) const { return static_cast<TransPtrType>(Number(column)); }
    std::int32_t GetInt(int column) const { return static_cast<std::int32_t>(Number(column)); }
    std::int16_t GetSmallInt(int column) const { return static_cast<std::int16_t>(Number(column)); }
    bool GetBool(int column) const { return Number(column) != 0; }
    TViewType GetTViewType(int column) const { return static_cast<TViewType>(Number(column)); }
    Util::TString GetString(int column) const;
    DateType32 GetDateType(int column) const;
    BalType GetAmount(int column) const;

private:
    template <class Value>
    const Value* Find(int column) const;
    std::int64_t Number(int column) const;

    std::vector<Cell> m_cells;
};

struct Query;

}  // namespace DQE

/// A query of the company file.
///
///     DQEWrapper query;
///     query.SetTrans(DQE::Table::Paychecks);
///     query.SetSelect(DQE::Paycheck::kEmployee);
///     query.SetStatement(DQE::Paycheck::kDate, DQE::SelectOp::AtLeast, from);
///     if (query.DoQuery().Succeeded())
///         for (const DQE::IDBResultSetRow& row : query.Rows()) employees.insert(row.GetInt(0));
///
/// A row must meet every statement that is no operand of another. Rows that the sorting leaves tied come in
/// the order in which they were stored.
class DQEWrapper {
public:
    DQEWrapper();
    ~DQEWrapper();

    /// Adds a table. Two are joined by a statement that compares their fields.
    void SetTrans(DQE::Table table);
    void SetSelect(DQE::FieldId field, DQE::Aggregation aggregation = DQE::Aggregation::None);
    DQE::Statement SetStatement(DQE::FieldId field, DQE::SelectOp op, DQE::Operand value);
    DQE::Statement SetStatement(DQE::Statement left, DQE::JoinOp op, DQE::Statement right);
    void SetSorting(DQE::FieldId field, DQE::SortDir direction);

    /// Reads the whole result. Fails, with no rows, when the query names what its tables do not have.
    Util::Status DoQuery();

    bool ResultExists() const { return !m_rows.empty(); }
    const std::vector<DQE::IDBResultSetRow>& Rows() const { return m_rows; }
    /// Null when there is no row.
    const DQE::IDBResultSetRow* First() const { return ResultExists() ? m_rows.data() : nullptr; }

private:
    std::unique_ptr<DQE::Query> m_query;
    std::vector<DQE::IDBResultSetRow> m_rows;
};
