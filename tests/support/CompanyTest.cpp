/*
 * Opens a fresh company for a test and reaches its file over separate SQLite connections, which
 * see only what has been committed.
 */
#include "support/CompanyTest.h"

#include "app/Errors.h"

#include <standin/company/CompanyFile.h>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

CompanyTest::CompanyTest()
    : CompanyTest([](const std::string& path) { return standin::CreateCompanyFile(path); }) {}

CompanyTest::CompanyTest(const std::function<Util::Status(const std::string& path)>& create) {
    velhost::Require(create(host.CompanyPath()));
    host.OpenCompany();
}

void CompanyTest::Reopen() {
    standin::CloseCompanyFile();
    host.OpenCompany();
}

std::vector<std::string> CompanyTest::Sql(const std::string& statements) const {
    return RunSql(host.CompanyPath(), statements);
}

std::vector<std::string> RunSql(const std::string& companyPath, const std::string& statements) {
    using Rows = std::vector<std::string>;
    // Joins one row's values with bars. A NULL becomes empty text, so the values 1, NULL, 2 give
    // "1||2". Returning 0 lets sqlite3_exec go on; anything else would abort it.
    const auto addRow = [](void* rows, int count, char** values, char** /*names*/) {
        std::string& row = static_cast<Rows*>(rows)->emplace_back();
        for (int i = 0; i < count; ++i) row += std::string(i > 0 ? "|" : "") + (values[i] ? values[i] : "");
        return 0;
    };
    Rows rows;
    const SQLite::Database database(companyPath, SQLite::OPEN_READWRITE);
    // A failed statement throws here, so the rows gathered before it are not returned.
    database.check(sqlite3_exec(database.getHandle(), statements.c_str(), addRow, &rows, nullptr));
    return rows;
}

struct HeldWriteLock::Connection {
    SQLite::Database database;
};

HeldWriteLock::HeldWriteLock(const std::string& companyPath)
    : m_connection(std::make_unique<Connection>(SQLite::Database(companyPath, SQLite::OPEN_READWRITE))) {
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and so
    // hold nothing yet.
    m_connection->database.exec("BEGIN IMMEDIATE");
}

// The connection's end undoes the transaction.
HeldWriteLock::~HeldWriteLock() = default;
