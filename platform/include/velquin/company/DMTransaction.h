#pragma once

#include <velquin/company/DBManager.h>
#include <velquin/company/EmbeddedSql.h>

#include <memory>

namespace DBMgr {

/// A database transaction on the company file. Nobody else can write to the file while it lasts.
class DMTransaction {
public:
    virtual ~DMTransaction() = default;

    /// Null when the transaction could not begin, or was abandoned.
    virtual SQLCA* GetSQLCA() = 0;
    /// Undoes what was not committed. Every later statement fails.
    virtual void Rollback() = 0;
    /// Ends a run that failed: rolls back, and gives up the communication area.
    virtual void Abandon() = 0;
};

/// Holds a transaction for as long as it lives. What was not committed by then is undone.
class DMTransactionHelper {
public:
    explicit DMTransactionHelper(IDBFileMgr* fileMgr);

    DMTransaction& GetTransaction() { return *m_transaction; }

private:
    std::unique_ptr<DMTransaction> m_transaction;
};

}  // namespace DBMgr
