#pragma once

#include "support/HostTest.h"

#include <velquin/base/Status.h>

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
