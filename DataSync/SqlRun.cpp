#include "SqlRun.h"

namespace PayrollDataSync {

bool SqlRun::Perform(DBMgr::IDBFileMgr* fileMgr, const Util::SourceContext& context,
                     const std::function<void(SqlRun&)>& statements) {
    DBMgr::DMTransactionHelper holder(fileMgr);
    DBMgr::DMTransaction& transaction = holder.GetTransaction();
    SQLCA* area = transaction.GetSQLCA();
    if (!area) return false;

    try {
        SqlRun run(*area);
        statements(run);
        return true;
    } catch (const StatementFailed&) {
        char message[512];
        const auto answer =
            DBMgr::DBManager::ErrorHandler(context, area->sqlcode, sqlerror_message(area, message));
        if (answer == DBMgr::ErrorHandlerCodes::Rollback) transaction.Rollback();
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

bool SqlRun::Select(const char* statement, std::int32_t id, const HostVariable& output) {
    dbpp_prepare_exec_drop(&m_area, statement, id, &output);
    return Check() && !(output.indicator && *output.indicator == kSqlNull);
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

bool SqlRun::Check() const {
    if (m_area.sqlcode < 0) throw StatementFailed();
    return m_area.sqlcode != kSqlNotFound;
}

}  // namespace PayrollDataSync
