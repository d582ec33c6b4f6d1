#include "company/Sql.h"

#include <sqlite3.h>

namespace standin {
namespace {

std::string_view TextOf(const SQLite::Column& column) {
    const char* text = column.getText();
    return {text, static_cast<std::size_t>(column.getBytes())};
}

}  // namespace

Connection::StatementCache::node_type Sql::Prepare(std::string_view text) {
    Connection& connection = Connection::Current();
    Connection::StatementCache& idle = connection.m_idleStatements;
    auto found = idle.find(text);
    if (found == idle.end())
        found = idle.emplace(text, SQLite::Statement(connection.Database(), std::string(text)));
    return idle.extract(found);
}

Sql::~Sql() {
    Statement().tryReset();
    m_connection.m_idleStatements.insert(std::move(m_statement));
}

void Sql::Bind(const char* text) { Statement().bind(++m_bound, Util::AnsiToUtf8(text)); }

void Sql::Bind(DateType32 date) {
    if (date.IsZero()) return Statement().bind(++m_bound);
    Bind(DateToIsoString(date));
}

void Sql::Bind(const BalType& amount) {
    if (amount.IsEmpty()) return Statement().bind(++m_bound);
    const std::optional<std::int64_t> units = amount.Value().ToUnits(kStoredAmountPlaces);
    if (!units)
        throw std::runtime_error("The amount " + std::string(Money2Str(amount, kMoneyWithoutSign).View()) +
                                 " is too large for the company file.");
    Bind(*units);
}

template <>
Util::TString Sql::Get(int column) {
    return Util::TString(Util::Utf8ToAnsi(TextOf(Statement().getColumn(column))));
}

template <>
DateType32 Sql::Get(int column) {
    return StringToDate(TextOf(Statement().getColumn(column)), DateFormat::Iso).value_or(NullDate());
}

template <>
BalType Sql::Get(int column) {
    const SQLite::Column value = Statement().getColumn(column);
    return value.isNull() ? BalType() : BalType::Compose(value.getInt64(), kStoredAmountPlaces);
}

// The write lock is taken at once, so that what the scope reads cannot change before it writes.
SqlTransaction::SqlTransaction() : m_isOutermost(sqlite3_get_autocommit(m_database.getHandle()) != 0) {
    Sql(m_isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested").Run();
}

SqlTransaction::~SqlTransaction() {
    if (!m_committed) m_database.tryExec(m_isOutermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
}

void SqlTransaction::Commit() {
    Sql(m_isOutermost ? "COMMIT" : "RELEASE nested").Run();
    m_committed = true;
}

Util::Status Guarded(const std::function<void()>& work, Util::SourceContext context) {
    try {
        work();
        return {};
    } catch (const std::runtime_error& error) {
        Util::Status failure = Util::Status::Failure(error.what());
        Util::LocalOps(context).ReportStatus(failure);
        return failure;
    }
}

}  // namespace standin
