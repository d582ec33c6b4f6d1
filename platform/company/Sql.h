#pragma once

#include "company/Connection.h"

#include <velquin/base/Date.h>
#include <velquin/base/Money.h>

#include <functional>
#include <type_traits>

namespace standin {

/// The company file counts amounts in units of this many decimal places, so that SUM is exact.
inline constexpr int kStoredAmountPlaces = 5;

/// One run of a prepared statement on the open company file. Failures throw; see Guarded.
///
///     for (Sql row("SELECT name FROM account WHERE kind = ?", kind); row.Step();)
///         names.push_back(row.Get<Util::TString>(0));
///
/// Texts are stored as UTF-8 and dates as ISO text. The null date and the empty amount are NULL.
class Sql {
public:
    template <class... Values>
    explicit Sql(std::string_view text, const Values&... values) : m_statement(Prepare(text)) {
        (Bind(values), ...);
    }
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;
    ~Sql();

    /// Each call binds the next parameter.
    void Bind(const Util::TString& text) { Bind(text.c_str()); }
    void Bind(const char* text);
    void Bind(DateType32 date);
    void Bind(const BalType& amount);
    void BindNull() { Statement().bind(++m_bound); }
    template <class Number>
        requires std::is_integral_v<Number> || std::is_enum_v<Number>
    void Bind(Number number) {
        Statement().bind(++m_bound, static_cast<std::int64_t>(number));
    }

    /// Moves to the next row; false after the last. A read that fails is noted (see FailedRead).
    bool Step();
    /// Runs a statement that gives no rows, and answers how many it changed.
    int Run() { return Statement().exec(); }

    /// A column of the current row, counted from 0: a number, an enumeration, a text, a date or an amount.
    /// A value that the column cannot hold, such as a text where a number belongs, is damage: it throws, and
    /// the read is noted as failed. NULL reads as 0.
    template <class Value>
    Value Get(int column) {
        return static_cast<Value>(WholeNumber(column, "a whole number"));
    }

    SQLite::Statement& Statement() { return m_statement.mapped(); }

private:
    static Connection::StatementCache::node_type Prepare(std::string_view text);
    /// The column's integer, or 0 for NULL; throws for a value of another type.
    std::int64_t WholeNumber(int column, const char* meaning);
    [[noreturn]] void RefuseValue(int column, const char* meaning);

    Connection& m_connection = Connection::Current();
    Connection::StatementCache::node_type m_statement;
    int m_bound = 0;
};

template <>
Util::TString Sql::Get(int column);
template <>
DateType32 Sql::Get(int column);
template <>
BalType Sql::Get(int column);

/// Undoes what was written in its scope unless it is committed. Scopes may nest.
class SqlTransaction {
public:
    SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    ~SqlTransaction();

    void Commit();

private:
    SQLite::Database& m_database = Connection::Current().Database();
    bool m_isOutermost;
    bool m_committed = false;
};

/// Runs work on the company file, and turns what it throws into a failure, which it also logs.
Util::Status Guarded(const std::function<void()>& work, Util::SourceContext context = "companyfile");
/// Why `error` was thrown, in the application's text: a file system's error names its paths in this
/// system's text (see Util::PathText).
std::string WhyFailed(const std::runtime_error& error);

/// Notes that the open company could not be read, and why. From then on the file takes no writes until the
/// note is forgotten (see FailedRead): what was not read whole must not be acted on.
void NoteFailedRead(const std::string& what);
/// Commits what an ExclusiveWrites holds, if one does, and ends its hold.
void CommitExclusiveWrites();

/// A row holds what the file cannot hold: notes the read as failed, and throws.
[[noreturn]] void RefuseDamagedRow(const std::string& what);

}  // namespace standin
