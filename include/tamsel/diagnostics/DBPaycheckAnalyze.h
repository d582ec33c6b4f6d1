#pragma once

#include <tamsel/export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace DBMgr {
class IDBFileMgr;
}

// A paycheck or a liability payment is a header and a chain of lines: the header names the first line, and
// each line the next. A line that no chain from a header reaches is an orphan, and a transaction that owns an
// orphan is damaged. An orphan whose transaction id is none, or no id, is a record of its own.

namespace PayrollDataSync {

/// A damaged transaction, described for the user. What the file no longer holds of it is empty.
struct BadTransactionType {
    /// The family that the transaction's rows are in.
    enum class Type : std::uint32_t { Paycheck = 0, LiabilityPayment = 1 };

    const char* TypeName() const { return m_type == Type::Paycheck ? "Paycheck" : "Liability Payment"; }
    bool operator==(const BadTransactionType&) const = default;

    Type m_type = Type::Paycheck;
    bool m_isDirectDeposit = false;
    bool m_isDeleted = false;
    std::string m_serviceId;
    std::string m_employeeName;
    /// Or "Direct Deposit", or "To Print".
    std::string m_checkNumber;
    std::string m_date;
    /// Or "Direct Deposit".
    std::string m_amount;
    /// A lookup of it failed: a value that shows empty may only not have been read.
    bool m_isIncomplete = false;
};

/// Appends a record for each damaged transaction, and changes nothing. False when a statement failed.
TAMSEL_API bool DBFindBadTransactionsInFile(DBMgr::IDBFileMgr* fileMgr,
                                            std::vector<BadTransactionType>& found);

/// Appends a record for each damaged transaction, and deletes them with their direct-deposit rows: all of
/// them or none. After a failure the answer is false, the file is as it was, and no record is marked deleted.
TAMSEL_API bool DBDeleteBadTransactionsInFile(DBMgr::IDBFileMgr* fileMgr,
                                              std::vector<BadTransactionType>& removed);

}  // namespace PayrollDataSync
