#pragma once

#include <velquin/company/DMTransaction.h>

#include <functional>

namespace PayrollDataSync {

/// A host variable with its indicator. `Value` is a 32-bit integer or an array of characters.
template <class Value>
struct Nullable {
    bool IsNull() const { return indicator == kSqlNull; }

    HostVariable Describe() {
        if constexpr (std::is_array_v<Value>)
            return {std::span<char>(value), &indicator};
        else
            return {&value, &indicator};
    }

    Value value{};
    std::int16_t indicator = 0;
};

/// Embedded-SQL statements in one database transaction. Every statement that fails is reported to the host's
/// error handler. A lookup that fails through its own statement is one value that cannot be read: it answers
/// so, and the run goes on. A lookup that finds the file at fault, and any other failure, ends the run:
/// nothing after it runs, and what was not committed is undone.
class SqlRun {
public:
    /// Answers whether `statements` ran to their end. `context` names the caller to the error handler.
    static bool Perform(DBMgr::IDBFileMgr* fileMgr, const Util::SourceContext& context,
                        const std::function<void(SqlRun&)>& statements);

    void Execute(const char* statements);
    /// `id` is the value of the statement's one host variable.
    void Execute(const char* statement, std::int32_t id);
    enum class Lookup { Found, NotFound, Failed };
    /// A lookup: Found when there was a row whose value is not NULL. When it fails, `output` keeps what it
    /// had.
    Lookup Select(const char* statement, std::int32_t id, const HostVariable& output);
    /// Visits the ids of a cursor over one column, but its NULLs.
    void ForEachId(const char* cursor, const char* select, const std::function<void(std::int32_t)>& visit);
    void Commit();

private:
    struct RunEnded {};

    SqlRun(SQLCA& area, DBMgr::DMTransaction& transaction, const Util::SourceContext& context)
        : m_area(area), m_transaction(transaction), m_context(context) {}

    /// Throws RunEnded on a failure, so that no caller can overlook one. Answers whether there was a row.
    bool Check();
    /// Tells the error handler of the failure. Answers whether the transaction is still whole: when the
    /// handler finds the file at fault, it is undone.
    bool Report();

    SQLCA& m_area;
    DBMgr::DMTransaction& m_transaction;
    const Util::SourceContext& m_context;
};

}  // namespace PayrollDataSync
