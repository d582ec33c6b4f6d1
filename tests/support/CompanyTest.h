#pragma once

#include "support/HostTest.h"

#include <velquin/base/Status.h>

#include <memory>

/// A started host with an empty company open.
class CompanyTest : public HostTest {
protected:
    CompanyTest();
    /// With the company that `create` writes to the path.
    explicit CompanyTest(const std::function<Util::Status(const std::string& path)>& create);

    /// Closes the company and opens it again, so that only what was saved is left.
    void Reopen();

    /// Runs SQL on the company file over a connection of its own, as another user would. Answers the rows
    /// as the sqlite3 shell prints them.
    std::vector<std::string> Sql(const std::string& statements) const;
};

std::vector<std::string> RunSql(const std::string& companyPath, const std::string& statements);

/// Holds the company file's write lock while it lives, as another user's long change holds it: others read
/// meanwhile, and each that writes waits until it ends.
class HeldWriteLock {
public:
    explicit HeldWriteLock(const std::string& companyPath);
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;
    ~HeldWriteLock();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
