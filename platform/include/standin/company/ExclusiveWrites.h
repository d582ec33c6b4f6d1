#pragma once

#include <memory>

namespace standin {

class SqlTransaction;

/// While it lives, this process alone writes the open company: one SQL transaction holds the file's write
/// lock, and another process that tries to write waits and, after ten seconds, is refused as the file is
/// busy. What is written meanwhile is one change: kept by Commit, or by the commit of the embedded SQL run
/// inside it (which ends it, so that what the run has committed is committed), undone otherwise, and undone
/// too when the process dies before then.
class ExclusiveWrites {
public:
    /// Throws std::runtime_error when another process is writing and does not finish in time.
    ExclusiveWrites();
    ExclusiveWrites(const ExclusiveWrites&) = delete;
    ExclusiveWrites& operator=(const ExclusiveWrites&) = delete;
    ~ExclusiveWrites();

    /// Does nothing once the embedded SQL has committed.
    void Commit();

private:
    std::unique_ptr<SqlTransaction> m_transaction;
};

}  // namespace standin
