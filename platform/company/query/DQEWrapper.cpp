#include "company/Sql.h"
#include "company/query/Query.h"

namespace DQE {
namespace {

IDBResultSetRow CurrentRow(standin::Sql& sql) {
    std::vector<IDBResultSetRow::Cell> cells(sql.Statement().getColumnCount());
    for (int column = 0; auto& cell : cells) {
        const SQLite::Column value = sql.Statement().getColumn(column);
        if (value.isText()) cell = sql.Get<Util::TString>(column);
        // The company file keeps no fractions: amounts, rates and ids are whole numbers, so this refuses one.
        if (value.isInteger() || value.isFloat() || value.isBlob()) cell = sql.Get<std::int64_t>(column);
        ++column;
    }
    return IDBResultSetRow(std::move(cells));
}

}  // namespace

template <class Value>
const Value* IDBResultSetRow::Find(int column) const {
    return static_cast<std::size_t>(column) < m_cells.size() ? std::get_if<Value>(&m_cells[column]) : nullptr;
}

std::int64_t IDBResultSetRow::Number(int column) const {
    const auto* number = Find<std::int64_t>(column);
    return number ? *number : 0;
}

Util::TString IDBResultSetRow::GetString(int column) const {
    const auto* text = Find<Util::TString>(column);
    return text ? *text : Util::TString();
}

DateType32 IDBResultSetRow::GetDateType(int column) const {
    return StringToDate(GetString(column).View(), DateFormat::Iso).value_or(NullDate());
}

BalType IDBResultSetRow::GetAmount(int column) const {
    const auto* units = Find<std::int64_t>(column);
    return units ? BalType::Compose(*units, standin::kStoredAmountPlaces) : BalType();
}

}  // namespace DQE

DQEWrapper::DQEWrapper() : m_query(std::make_unique<DQE::Query>()) {}

DQEWrapper::~DQEWrapper() = default;

void DQEWrapper::SetTrans(DQE::Table table) { m_query->tables.push_back(table); }

void DQEWrapper::SetSelect(DQE::FieldId field, DQE::Aggregation aggregation) {
    m_query->selections.push_back({field, aggregation});
}

DQE::Statement DQEWrapper::SetStatement(DQE::FieldId field, DQE::SelectOp op, DQE::Operand value) {
    m_query->statements.emplace_back(DQE::Query::Comparison{field, op, std::move(value)});
    return DQE::Statement(m_query->statements.size() - 1);
}

DQE::Statement DQEWrapper::SetStatement(DQE::Statement left, DQE::JoinOp op, DQE::Statement right) {
    m_query->statements.emplace_back(DQE::Query::Junction{left, op, right});
    return DQE::Statement(m_query->statements.size() - 1);
}

void DQEWrapper::SetSorting(DQE::FieldId field, DQE::SortDir direction) {
    m_query->sortings.push_back({field, direction});
}

Util::Status DQEWrapper::DoQuery() {
    Util::Status status = standin::Guarded([&] {
        const DQE::CompiledQuery query = DQE::Compile(*m_query);
        standin::Sql sql(query.text);
        for (const DQE::Operand& parameter : query.parameters)
            std::visit([&](const auto& value) { sql.Bind(value); }, parameter);
        m_rows.clear();
        while (sql.Step()) m_rows.push_back(DQE::CurrentRow(sql));
    });
    if (status.Failed()) m_rows.clear();
    return status;
}
