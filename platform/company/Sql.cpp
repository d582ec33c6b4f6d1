/*
 * Runs SQL on the open company with prepared statements that are reused, and converts values
 * between the file's form and the program's. Sql takes a statement out of the connection's idle
 * cache and its destructor puts it back. The first failed read is remembered with the company and
 * makes the connection refuse writes until it is forgotten. Transactions nest through savepoints,
 * and an exclusive hold is an outer transaction that can also be committed from elsewhere. Guarded
 * is where runtime errors become a reported status.
 */
#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <standin/company/ExclusiveWrites.h>
#include <velquin/base/CodePage.h>

#include <sqlite3.h>

#include <filesystem>
#include <regex>

namespace standin {
namespace {

std::string_view TextOf(const SQLite::Column& column) {
    const char* text = column.getText();
    // The text is fetched before its length, because SQLite may convert the value first and the
    // length then changes. The view ends with the next step or reset of the statement.
    return {text, static_cast<std::size_t>(column.getBytes())};
}

/// The first read of the open company that failed.
struct ReadFailure {
    std::optional<std::string> what;
};

/// The table that a statement is about, for a reason that names none.
std::string TableOf(std::string_view text) {
    // The first table after such a word is taken: "SELECT content FROM named_blob WHERE name = ?"
    // gives "named_blob".
    static const std::regex kTable(R"(\b(?:FROM|INTO|UPDATE)\s+(\w+))", std::regex::icase);
    std::match_results<std::string_view::const_iterator> found;
    return std::regex_search(text.begin(), text.end(), found, kTable) ? found[1].str() : std::string();
}

std::string WithTable(std::string_view text, const std::string& reason) {
    const std::string table = TableOf(text);
    // "no such table: preferences" stays as it is, while "disk I/O error" becomes "preferences:
    // disk I/O error".
    if (table.empty() || reason.find(table) != std::string::npos) return reason;
    return table + ": " + reason;
}

/// SQLite's own statement of one that is prepared with this text. Statements of the same text answer alike.
sqlite3_stmt* HandleOf(SQLite::Database& database, const std::string& text) {
    for (sqlite3_stmt* statement = sqlite3_next_stmt(database.getHandle(), nullptr); statement;
         statement = sqlite3_next_stmt(database.getHandle(), statement))
        if (text == sqlite3_sql(statement)) return statement;
    return nullptr;
}

/// The row that holds `value` in the column, or 0.
std::int64_t RowHolding(sqlite3* database, const char* table, const char* column, const char* value) {
    // This goes to SQLite directly, so a failure gives 0 and does not throw or note another failed
    // read while a message is being built.
    const std::string query =
        std::string("SELECT rowid FROM \"") + table + "\" WHERE \"" + column + "\" IS ? LIMIT 1";
    sqlite3_stmt* statement = nullptr;
    std::int64_t row = 0;
    if (sqlite3_prepare_v2(database, query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, value, -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        row = sqlite3_column_int64(statement, 0);
    // Reached on every path; finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    return row;
}

}  // namespace

void NoteFailedRead(const std::string& what) {
    if (!IsCompanyFileOpen()) return;
    ReadFailure& failure = Connection::Current().Own<ReadFailure>();
    // The first failure is kept, as later ones may just follow from it.
    if (failure.what) return;
    failure.what = what;
    // From here on SQLite refuses changes through this connection, so nothing is written on the
    // basis of data that could not be read.
    sqlite3_exec(Connection::Current().Database().getHandle(), "PRAGMA query_only = ON", nullptr, nullptr,
                 nullptr);
}

void RefuseDamagedRow(const std::string& what) {
    NoteFailedRead(what);
    throw std::runtime_error(what);
}

std::optional<std::string> FailedRead() {
    return IsCompanyFileOpen() ? Connection::Current().Own<ReadFailure>().what : std::nullopt;
}

void ForgetFailedRead() {
    if (!FailedRead()) return;
    Connection::Current().Own<ReadFailure>().what.reset();
    sqlite3_exec(Connection::Current().Database().getHandle(), "PRAGMA query_only = OFF", nullptr, nullptr,
                 nullptr);
}

Connection::StatementCache::node_type Sql::Prepare(std::string_view text) {
    Connection& connection = Connection::Current();
    Connection::StatementCache& idle = connection.m_idleStatements;
    auto found = idle.find(text);
    try {
        // The cache holds idle statements alone. When the same text is in use already, such as in
        // an outer loop, a second statement is prepared, which is why the cache is a multimap.
        if (found == idle.end())
            found = idle.emplace(text, SQLite::Statement(connection.Database(), std::string(text)));
    } catch (const SQLite::Exception& error) {
        // The file lacks a table or a column that the code reads or writes.
        NoteFailedRead(WithTable(text, error.what()));
        throw;
    }
    // Taking the node out makes this Sql the sole user of the statement, so no one else can reset
    // it or bind over its values.
    return idle.extract(found);
}

bool Sql::Step() {
    try {
        return Statement().executeStep();
    } catch (const SQLite::Exception& error) {
        // A write that fails is refused, and says why to whoever asked for it.
        sqlite3_stmt* handle = HandleOf(m_connection.Database(), Statement().getQuery());
        // A failed SELECT is noted and blocks later writes; a failed INSERT or UPDATE is just
        // thrown.
        if (handle && sqlite3_stmt_readonly(handle))
            NoteFailedRead(WithTable(Statement().getQuery(), error.what()));
        throw;
    }
}

std::int64_t Sql::WholeNumber(int column, const char* meaning) {
    const SQLite::Column value = Statement().getColumn(column);
    // NULL passes and reads as 0. Text and fractions are refused, where SQLite would silently
    // convert them.
    if (!value.isInteger() && !value.isNull()) RefuseValue(column, meaning);
    return value.getInt64();
}

// Builds a reason that leads to the damaged place, such as "preferences row 1, column
// closing_date, holds 'x', which is not a date". A computed column has no table or column of
// origin, so there the text of the statement supplies the table. It ends by throwing, which
// callers rely on.
void Sql::RefuseValue(int column, const char* meaning) {
    sqlite3_stmt* statement = HandleOf(m_connection.Database(), Statement().getQuery());
    const char* table = statement ? sqlite3_column_table_name(statement, column) : nullptr;
    const char* name = statement ? sqlite3_column_origin_name(statement, column) : nullptr;
    const char* text = Statement().getColumn(column).getText();
    std::string where;
    if (table && name) {
        where = std::string(table);
        // The row is found by its value, so where several rows hold the same one, another than the
        // row just read may be named.
        if (const std::int64_t row = RowHolding(m_connection.Database().getHandle(), table, name, text))
            where += " row " + std::to_string(row);
        where += ", column " + std::string(name) + ",";
    } else {
        where = WithTable(Statement().getQuery(), "a figure") + " read";
    }
    RefuseDamagedRow(where + " holds '" + (text ? text : "") + "', which is not " + meaning);
}

Sql::~Sql() {
    // The reset ends the read or write that the statement still holds, and tryReset does not throw
    // from the destructor. Bound values survive a reset, so the next user of the statement must
    // bind each parameter again.
    Statement().tryReset();
    m_connection.m_idleStatements.insert(std::move(m_statement));
}

// Parameters are numbered from 1 in the order of the Bind calls. The file holds UTF-8 and the
// program ANSI text.
void Sql::Bind(const char* text) { Statement().bind(++m_bound, Util::AnsiToUtf8(text)); }

void Sql::Bind(DateType32 date) {
    // The zero date is stored as NULL; bind without a value does that.
    if (date.IsZero()) return Statement().bind(++m_bound);
    Bind(DateToIsoString(date));
}

void Sql::Bind(const BalType& amount) {
    // An empty amount is stored as NULL and so stays distinct from zero.
    if (amount.IsEmpty()) return Statement().bind(++m_bound);
    // Amounts are stored as whole units: with two places, 12.34 would be 1234. One that does not
    // fit is refused and not cut.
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
    const SQLite::Column value = Statement().getColumn(column);
    // NULL and empty text both mean no date. Anything else must be ISO text, so a number is
    // refused as well.
    if (value.isNull() || (value.isText() && value.getBytes() == 0)) return NullDate();
    const std::optional<DateType32> date =
        value.isText() ? StringToDate(TextOf(value), DateFormat::Iso) : std::nullopt;
    if (!date) RefuseValue(column, "a date");
    return *date;
}

template <>
BalType Sql::Get(int column) {
    // NULL is caught here because WholeNumber would turn it into 0, and an empty amount would come
    // back as zero.
    if (Statement().getColumn(column).isNull()) return BalType();
    return BalType::Compose(WholeNumber(column, "an amount"), kStoredAmountPlaces);
}

// The write lock is taken at once, so that what the scope reads cannot change before it writes.
SqlTransaction::SqlTransaction() : m_isOutermost(sqlite3_get_autocommit(m_database.getHandle()) != 0) {
    // SQLite does not nest BEGIN, so an inner scope sets a savepoint. They can all share one name,
    // since SQLite takes the latest; the scopes must therefore end from the inside out.
    Sql(m_isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested").Run();
}

SqlTransaction::~SqlTransaction() {
    // ROLLBACK TO undoes the changes but leaves the savepoint in place, so it is released too.
    // tryExec keeps a failure from throwing out of the destructor.
    if (!m_committed) m_database.tryExec(m_isOutermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
}

void SqlTransaction::Commit() {
    // An inner commit just merges into the outer scope and is lost if that one rolls back. The
    // flag is set after the statement succeeds, so a failed commit is still rolled back by the
    // destructor.
    Sql(m_isOutermost ? "COMMIT" : "RELEASE nested").Run();
    m_committed = true;
}

namespace {

/// The one that holds the open company, if one does.
struct ExclusiveHold {
    std::unique_ptr<SqlTransaction>* transaction = nullptr;
};

}  // namespace

ExclusiveWrites::ExclusiveWrites() : m_transaction(std::make_unique<SqlTransaction>()) {
    // The address of the member is shared, not the transaction, so both ways to commit empty the
    // same pointer.
    Connection::Current().Own<ExclusiveHold>().transaction = &m_transaction;
}

ExclusiveWrites::~ExclusiveWrites() {
    // The shared address is cleared before the member it points to is destroyed. A closed company
    // has already destroyed its ExclusiveHold.
    if (IsCompanyFileOpen()) Connection::Current().Own<ExclusiveHold>().transaction = nullptr;
}

void ExclusiveWrites::Commit() {
    // The pointer is emptied before the commit, so a second call does nothing. If the commit
    // throws, the transaction is destroyed at once and rolls back.
    if (m_transaction) std::exchange(m_transaction, {})->Commit();
}

void CommitExclusiveWrites() {
    std::unique_ptr<SqlTransaction>* held = Connection::Current().Own<ExclusiveHold>().transaction;
    // Does nothing when there is no hold or when it was committed before.
    if (held && *held) std::exchange(*held, {})->Commit();
}

std::string WhyFailed(const std::runtime_error& error) {
    // What the file system says names its paths.
    return dynamic_cast<const std::filesystem::filesystem_error*>(&error) ? Util::PathText(error.what())
                                                                          : error.what();
}

Util::Status Guarded(const std::function<void()>& work, Util::SourceContext context) {
    try {
        work();
        // Just runtime errors, which SQLite::Exception is one of, become a status. Others, such as
        // a failed allocation, pass through to the caller.
        return {};
    } catch (const std::runtime_error& error) {
        Util::Status failure = Util::Status::Failure(WhyFailed(error));
        Util::LocalOps(context).ReportStatus(failure);
        return failure;
    }
}

}  // namespace standin
