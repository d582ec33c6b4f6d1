#pragma once

#include <velquin/base/Log.h>
#include <velquin/base/TString.h>

namespace DBMgr {

struct FileMetaData {
    /// Tells this company file from every other.
    Util::TString guid;
};

/// The manager of the open company file.
class IDBFileMgr {
public:
    virtual ~IDBFileMgr() = default;
    /// Whether the file can be written to.
    virtual bool IsReady() const = 0;
    /// What was said of the file when it was made.
    virtual FileMetaData GetFileMetaData() const = 0;
};

enum class ErrorHandlerCodes {
    /// The statement was at fault, and the transaction is still whole.
    Continue = 0,
    /// The file was at fault: it is locked, full or unreadable.
    Rollback = 1,
};

namespace DBManager {

/// Null when no company is open. Valid until it closes.
IDBFileMgr* GetActiveFileMgr();

/// Reports an embedded-SQL statement that failed.
ErrorHandlerCodes ErrorHandler(const Util::SourceContext& context, std::int32_t sqlcode, const char* message);

}  // namespace DBManager
}  // namespace DBMgr
