/*
 * Hands callers a file manager for the open company and wraps an embedded SQL session as a
 * transaction. The session itself is the communication area, so what runs through that area
 * belongs to the transaction. The file manager belongs to the connection, so a pointer to it must
 * not be kept past the company's closing.
 */
#include "company/EmbeddedSqlSession.h"
#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <velquin/company/DMTransaction.h>

#include <sqlite3.h>

namespace DBMgr {
namespace {

class FileManager final : public IDBFileMgr {
public:
    bool IsReady() const override {
        // SQLite answers 1 for read-only and -1 for an unknown database name, so 0 alone means
        // that it can be written.
        return sqlite3_db_readonly(standin::Connection::Current().Database().getHandle(), "main") == 0;
    }
    FileMetaData GetFileMetaData() const override {
        FileMetaData metaData;
        standin::Guarded([&] {
            standin::Sql row("SELECT file_guid FROM preferences");
            if (row.Step()) metaData.guid = row.Get<Util::TString>(0);
        });
        return metaData;
    }
};

class Transaction final : public DMTransaction {
public:
    explicit Transaction(const IDBFileMgr* fileMgr) {
        // Without a file manager, or when the session cannot begin, m_session stays null and so
        // does the answer of GetSQLCA.
        if (fileMgr)
            standin::Guarded([this] { m_session = std::make_unique<standin::EmbeddedSqlSession>(); });
    }

    SQLCA* GetSQLCA() override { return m_session.get(); }
    void Rollback() override {
        if (m_session) m_session->Rollback();
    }
    void Abandon() override { m_session.reset(); }

private:
    std::unique_ptr<standin::EmbeddedSqlSession> m_session;
};

}  // namespace

IDBFileMgr* DBManager::GetActiveFileMgr() {
    return standin::IsCompanyFileOpen() ? &standin::Connection::Current().Own<FileManager>() : nullptr;
}

ErrorHandlerCodes DBManager::ErrorHandler(const Util::SourceContext& context, std::int32_t sqlcode,
                                          const char* message) {
    Util::Ops::MessageFunctor(Util::LogLevel::Error, Util::LogEvent::General, context)("SQL error %d: %s",
                                                                                       sqlcode, message);
    // The codes are SQLite's, negated: a constraint failure (19) arrives as -19 and costs just its
    // statement, while a full disk (13) arrives as -13 and asks for a rollback.
    const bool statementWasAtFault = sqlcode == -SQLITE_ERROR || sqlcode == -SQLITE_CONSTRAINT;
    return statementWasAtFault ? ErrorHandlerCodes::Continue : ErrorHandlerCodes::Rollback;
}

DMTransactionHelper::DMTransactionHelper(IDBFileMgr* fileMgr)
    : m_transaction(std::make_unique<Transaction>(fileMgr)) {}

}  // namespace DBMgr
