/*
 * Carries out embedded SQL calls on the open company through SQLite. Each call that runs SQL goes
 * through RunStep, which finds the session behind the communication area, asks the gate, refuses
 * work after a rollback and turns a runtime error into a negative SQLCODE and a message. Cursors
 * live in the session under their names and go from declared to open to closed, after which they
 * can be opened again. Callers must look at the SQLCODE after each call, since these errors are
 * not thrown to them.
 */
#include "base/ProcessWide.h"
#include "company/EmbeddedSqlDialect.h"
#include "company/EmbeddedSqlSession.h"

#include <standin/company/EmbeddedSqlControl.h>

#include <sqlite3.h>

namespace {

using standin::EmbeddedSqlSession;

SQLite::Database& Database() { return standin::Connection::Current().Database(); }

/// A failure's SQLCODE is SQLite's result code, negated.
std::int32_t SqlcodeOf(const std::runtime_error& error) {
    // An error without a positive SQLite code counts as SQLITE_ERROR: a busy database (5) gives
    // -5, a refusal by the gate gives -1.
    const auto* sqliteError = dynamic_cast<const SQLite::Exception*>(&error);
    return sqliteError && sqliteError->getErrorCode() > 0 ? -sqliteError->getErrorCode() : -SQLITE_ERROR;
}

/// After a rollback, which SQLite may also make by itself, a statement would be committed on its own.
bool IsRolledBack(const EmbeddedSqlSession& session) {
    // Autocommit is on when no transaction is open. That is also so after the session's own
    // commit, so isCommitted keeps a committed session from being taken for one that was rolled
    // back.
    return !session.transaction ||
           (!session.isCommitted && sqlite3_get_autocommit(Database().getHandle()) != 0);
}

/// Runs one step and leaves its outcome in the area. `work` may set a SQLCODE other than success.
void RunStep(SQLCA* area, const std::string& step, const std::function<void(EmbeddedSqlSession&)>& work) {
    // The area must be the base of an EmbeddedSqlSession; the cast does not check it, and any
    // other SQLCA is undefined behaviour.
    auto& session = *static_cast<EmbeddedSqlSession*>(area);
    session.sqlcode = 0;
    session.message.clear();
    try {
        // The gate sees the text as the caller wrote it, before any rewriting. Where none is set,
        // every step passes.
        const auto& gate = standin::ProcessWide<standin::EmbeddedSqlGate>();
        if (gate && !gate(step)) throw std::runtime_error("it was refused");
        if (IsRolledBack(session)) throw std::runtime_error("the transaction was rolled back");
        work(session);
    } catch (const std::runtime_error& error) {
        // Exceptions that are not runtime errors are not caught here and reach the caller.
        session.sqlcode = SqlcodeOf(error);
        session.message = error.what() + (" in: " + step);
    }
}

void CopyText(std::string_view text, std::span<char> buffer) {
    // One place is kept for the terminator, so a buffer of 4 takes "abc" from "abcdef". An empty
    // buffer is left alone, as it has no room even for that.
    if (!buffer.empty()) buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
}

/// SQLite has no money type: an amount is known by the ending of its column's name.
bool IsAmount(const SQLite::Column& column) {
    return column.isInteger() && std::string_view(column.getName()).find("_amt") != std::string_view::npos;
}

std::string AmountText(std::int64_t units) {
    std::string text = std::to_string(units);
    // Zeros go in after the sign until a digit stands before the point. With two places, -5 would
    // grow to "-005" and end as "-0.05".
    const std::size_t sign = units < 0 ? 1 : 0;
    while (text.size() <= sign + standin::kStoredAmountPlaces) text.insert(sign, "0");
    return text.insert(text.size() - standin::kStoredAmountPlaces, ".");
}

void Store(const SQLite::Column& column, std::span<char> text) {
    CopyText(IsAmount(column) ? AmountText(column.getInt64()) : Util::Utf8ToAnsi(column.getString()), text);
}

void Store(const SQLite::Column& column, std::int32_t* number) {
    // A value that does not fit is refused rather than cut to its low 32 bits.
    if (!column.isInteger() || !std::in_range<std::int32_t>(column.getInt64()))
        throw std::runtime_error(column.getString() + " is not a 32-bit integer");
    *number = column.getInt();
}

/// Answers the SQLCODE.
std::int32_t FetchInto(SQLite::Statement& select, const HostVariable& output) {
    // A statement that has reached its end must not be stepped again without a reset. The check on
    // isDone lets each further fetch answer kSqlNotFound instead of failing.
    if (select.isDone() || !select.executeStep()) return kSqlNotFound;
    const SQLite::Column column = select.getColumn(0);
    // The indicator is written for every row, so one left from an earlier NULL cannot mislead. On
    // a NULL the output value itself is not touched.
    if (output.indicator)
        *output.indicator = column.isNull() ? kSqlNull : std::int16_t{0};
    else if (column.isNull())
        throw std::runtime_error("a NULL was fetched without an indicator");
    if (!column.isNull()) std::visit([&](auto value) { Store(column, value); }, output.value);
    return 0;
}

// The caller says which state it needs, so a second OPEN and a FETCH or CLOSE before OPEN are
// errors.
EmbeddedSqlSession::Cursor& FindCursor(EmbeddedSqlSession& session, const char* name, bool isOpen) {
    const auto found = session.cursors.find(name);
    if (found == session.cursors.end()) throw std::runtime_error("the cursor was not declared");
    if (found->second.isOpen != isOpen)
        throw std::runtime_error(isOpen ? "the cursor is not open" : "the cursor is open already");
    return found->second;
}

}  // namespace

void standin::SetEmbeddedSqlGate(EmbeddedSqlGate gate) { ProcessWide<EmbeddedSqlGate>() = std::move(gate); }

void db_verify_version_17() {
    Util::Ops::Verify(sqlite3_libversion_number() >= SQLITE_VERSION_NUMBER,
                      "sqlite3_libversion_number() >= SQLITE_VERSION_NUMBER", "embeddedsql");
}

void dbpp_execute_imm(SQLCA* area, const char* statements) {
    for (const std::string& statement : standin::SplitSqlBatch(statements)) {
        // One rewritten statement may hold two, such as a DROP and a CREATE; exec runs them all.
        RunStep(area, statement,
                [&](auto& /*session*/) { Database().exec(standin::ToSqliteDialect(statement)); });
        // The statements before the failing one stay done within the transaction; it takes a
        // rollback of the session to undo them.
        if (area->sqlcode < 0) return;
    }
}

void dbpp_prepare_exec_drop(SQLCA* area, const char* statement, std::int32_t input,
                            const HostVariable* output) {
    RunStep(area, statement, [&](EmbeddedSqlSession& session) {
        SQLite::Statement prepared(Database(), standin::ToSqliteDialect(statement));
        if (prepared.getBindParameterCount() != 1) throw std::runtime_error("one host variable was expected");
        prepared.bind(1, input);
        // With an output, just the first column of the first row is read, and no row gives
        // kSqlNotFound.
        if (output)
            session.sqlcode = FetchInto(prepared, *output);
        else
            prepared.exec();
    });
}

void dbpp_prepare_describe_16(SQLCA* area, const char* cursor, const char* select) {
    RunStep(area, std::string("DECLARE ") + cursor + " CURSOR FOR " + select,
            [&](EmbeddedSqlSession& session) {
                // The old cursor goes first because emplace keeps an existing entry. If the new
                // text then fails to prepare, the name is left undeclared.
                session.cursors.erase(cursor);
                session.cursors.emplace(cursor, EmbeddedSqlSession::Cursor{{Database(), select}});
            });
}

void dbpp_open(SQLCA* area, const char* cursor) {
    // Opening runs nothing yet; the first FETCH takes the first step of the query.
    RunStep(area, std::string("OPEN ") + cursor,
            [&](EmbeddedSqlSession& session) { FindCursor(session, cursor, false).isOpen = true; });
}

void dbpp_fetch(SQLCA* area, const char* cursor, const HostVariable& output) {
    RunStep(area, std::string("FETCH ") + cursor, [&](EmbeddedSqlSession& session) {
        session.sqlcode = FetchInto(FindCursor(session, cursor, true).select, output);
    });
}

void dbpp_close(SQLCA* area, const char* cursor) {
    RunStep(area, std::string("CLOSE ") + cursor, [&](EmbeddedSqlSession& session) {
        EmbeddedSqlSession::Cursor& found = FindCursor(session, cursor, true);
        found.isOpen = false;
        // The reset ends the read that the query holds and lets the next OPEN start from the first
        // row.
        found.select.reset();
    });
}

void dbpp_commit(SQLCA* area) {
    RunStep(area, "COMMIT", [](EmbeddedSqlSession& session) {
        // isCommitted is set last, so a commit that throws leaves the session marked as
        // uncommitted. When the session is nested in an exclusive hold, this step just releases a
        // savepoint, and the hold's commit after it writes the changes for good.
        session.transaction->Commit();
        // Committed is on the disk: a repair that holds the file from before its backup ends its hold here.
        standin::CommitExclusiveWrites();
        session.isCommitted = true;
    });
}

char* sqlerror_message(const SQLCA* area, std::span<char> buffer) {
    // RunStep clears the message at the start of each step, so after a success the text is empty.
    CopyText(static_cast<const EmbeddedSqlSession*>(area)->message, buffer);
    return buffer.data();
}
