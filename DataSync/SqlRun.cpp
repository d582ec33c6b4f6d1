#include "SqlRun.h"

namespace PayrollDataSync {

bool SqlRun::Perform(DBMgr::IDBFileMgr* fileMgr, const Util::SourceContext& context,
                     const std::function<void(SqlRun&)>& statements) {
    DBMgr::DMTransactionHelper holder(fileMgr);
    DBMgr::DMTransaction& transaction = holder.GetTransaction();
    SQLCA* area = transaction.GetSQLCA();
    if (!area) return false;

    try {
        SqlRun run(*area, transaction, context);
        statements(run);
        return true;
    } catch (const RunEnded&) {
        transaction.Abandon();
        return false;
    }
}

void SqlRun::Execute(const char* statements) {
    dbpp_execute_imm(&m_area, statements);
    Check();
}

void SqlRun::Execute(const char* statement, std::int32_t id) {
    dbpp_prepare_exec_drop(&m_area, statement, id);
    Check();
}

// A value that cannot be read is shown empty, and the transaction is still described and removed. A file at
// fault has undone the transaction already, so nothing after it could be done.
SqlRun::Lookup SqlRun::Select(const char* statement, std::int32_t id, const HostVariable& output) {
    dbpp_prepare_exec_drop(&m_area, statement, id, &output);
    if (m_area.sqlcode >= 0) {
        const bool isNull = output.indicator && *output.indicator == kSqlNull;
        return m_area.sqlcode == kSqlNotFound || isNull ? Lookup::NotFound : Lookup::Found;
    }
    if (!Report()) throw RunEnded();
    return Lookup::Failed;
}

void SqlRun::ForEachId(const char* cursor, const char* select,
                       const std::function<void(std::int32_t)>& visit) {
    dbpp_prepare_describe_16(&m_area, cursor, select);
    Check();
    dbpp_open(&m_area, cursor);
    Check();

    // A line of no transaction can be neither described nor removed through its transaction, so it is passed
    // over; without an indicator its NULL would end the whole run.
    Nullable<std::int32_t> id;
    const auto fetch = [&] {
        dbpp_fetch(&m_area, cursor, id.Describe());
        return Check();
    };
    while (fetch())
        if (!id.IsNull()) visit(id.value);

    dbpp_close(&m_area, cursor);
    Check();
}

void SqlRun::Commit() {
    dbpp_commit(&m_area);
    Check();
}

bool SqlRun::Check() {
    if (m_area.sqlcode < 0) {
        Report();
        throw RunEnded();
    }
    return m_area.sqlcode != kSqlNotFound;
}

bool SqlRun::Report() {
    char message[512];
    const auto answer =
        DBMgr::DBManager::ErrorHandler(m_context, m_area.sqlcode, sqlerror_message(&m_area, message));
    if (answer == DBMgr::ErrorHandlerCodes::Continue) return true;
    m_transaction.Rollback();
    return false;
}

}  // namespace PayrollDataSync
