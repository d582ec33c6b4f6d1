#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"
#include "company/ColumnsRead.h"
#include "company/LockFile.h"
#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <velquin/base/CodePage.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CompanyEvents.h>

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <set>

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x56454C51;
/// What the code reads and writes, as schema.sql makes it. Raise it with a change that a file of the version
/// before cannot take as it is (see docs/ARCHITECTURE.md, "Lists and locks"); a file of another version is
/// refused.
constexpr int kSchemaVersion = 2;

/// What a file of the version before lacks, as schema.sql makes it: the file-and-pay service's submissions,
/// the answers that fit none, and the filing of a form sent with its payment. A file that holds some of them
/// already gets the rest.
struct Added {
    /// Of the table or index.
    const char* name;
    /// The words that begin its statement in schema.sql.
    const char* statement;
};
constexpr Added kAddedTables[] = {{"efile_submission", "CREATE TABLE efile_submission ("},
                                  {"efile_stray_answer", "CREATE TABLE efile_stray_answer ("}};
constexpr Added kAddedIndex = {"payroll_tax_form_by_filing",
                               "CREATE UNIQUE INDEX payroll_tax_form_by_filing "};

constexpr int kBusyTimeoutMs = 10'000;

std::unique_ptr<Connection>& OpenConnection() { return ProcessWide<std::unique_ptr<Connection>>(); }

/// What the company owns may still use the connection as it goes.
void Disconnect() {
    if (OpenConnection()) OpenConnection()->DropOwned();
    OpenConnection().reset();
}

std::int64_t Pragma(Connection& connection, const std::string& name) {
    return connection.Database().execAndGet("PRAGMA " + name).getInt64();
}

/// Of this version, or of the one before, which is then brought up to date.
void CheckIsWholeCompanyFile(Connection& connection) {
    if (Pragma(connection, "application_id") != kApplicationId)
        throw std::runtime_error("it is not a company file");
    const std::int64_t version = Pragma(connection, "user_version");
    if (version != kSchemaVersion && version != kSchemaVersion - 1)
        throw std::runtime_error("it is from another version");
    const std::int64_t wholeSize = Pragma(connection, "page_count") * Pragma(connection, "page_size");
    if (std::cmp_less(fs::file_size(connection.Path()), wholeSize)) throw std::runtime_error("it is cut off");
}

/// The statement of schema.sql that begins with `start`, to its end.
std::string SchemaStatement(std::string_view start) {
    const std::string_view schema = EmbeddedFileContent("company/schema.sql");
    const std::size_t begin = schema.find(start);
    const std::size_t end = begin == std::string_view::npos ? begin : schema.find(';', begin);
    if (end == std::string_view::npos) throw std::logic_error("schema.sql has no " + std::string(start));
    return std::string(schema.substr(begin, end + 1 - begin));
}

/// Brings a file of the version before up to this one, all at once; another process may be doing the same.
void BringUpToDate(Connection& connection) {
    if (Pragma(connection, "user_version") == kSchemaVersion) return;
    SQLite::Database& database = connection.Database();
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    if (Pragma(connection, "user_version") == kSchemaVersion) return;
    const auto add = [&](const Added& added) {
        SQLite::Statement present(database, "SELECT count(*) FROM sqlite_schema WHERE name = ?");
        present.bind(1, added.name);
        if (present.executeStep() && present.getColumn(0).getInt() == 0)
            database.exec(SchemaStatement(added.statement));
    };
    for (const Added& table : kAddedTables) add(table);
    if (database
            .execAndGet("SELECT count(*) FROM pragma_table_info('payroll_tax_form') WHERE name = 'filing_id'")
            .getInt() == 0)
        database.exec("ALTER TABLE payroll_tax_form ADD COLUMN filing_id INTEGER");
    add(kAddedIndex);
    database.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    transaction.commit();
}

/// Every column that the column tables read is there, so that no list or transaction is read as empty.
void CheckHasColumnsRead(Connection& connection) {
    std::vector<TableColumns> read = ListColumnsRead();
    read.push_back(PreferenceColumnsRead());
    std::ranges::move(TransactionColumnsRead(), std::back_inserter(read));
    SQLite::Statement columns(connection.Database(), "SELECT name FROM pragma_table_info(?)");
    for (const TableColumns& table : read) {
        columns.reset();
        columns.bind(1, table.table);
        std::set<std::string> present;
        while (columns.executeStep()) present.insert(columns.getColumn(0).getString());
        if (present.empty()) throw std::runtime_error("it has no table " + table.table);
        for (const std::string& column : table.columns)
            if (!present.contains(column))
                throw std::runtime_error("its table " + table.table + " has no column " + column);
    }
}

std::string WhyNotOpened(const std::runtime_error& error) {
    const auto* sqliteError = dynamic_cast<const SQLite::Exception*>(&error);
    switch (sqliteError ? sqliteError->getErrorCode() : SQLITE_OK) {
        case SQLITE_NOTADB: return "it is not a company file";
        case SQLITE_CORRUPT: return "it is damaged or cut off";
        default: return standin::WhyFailed(error);
    }
}

/// The drafts of a company that a process left when it was killed before it finished, with their journals: a
/// draft whose process is gone is nobody's.
void RemoveAbandonedDrafts(const fs::path& company) {
    const std::string prefix = company.filename().string() + ".draft";
    const fs::path folder = company.has_parent_path() ? company.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::string_view owner(name);
        if (!owner.starts_with(prefix)) continue;
        owner.remove_prefix(prefix.size());
        if (owner.ends_with("-journal")) owner.remove_suffix(std::string_view("-journal").size());
        pid_t process = 0;
        const auto [parsedTo, failure] = std::from_chars(owner.data(), owner.data() + owner.size(), process);
        if (failure != std::errc() || parsedTo != owner.data() + owner.size() || process <= 0) continue;
        if (kill(process, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove(entry->path(), ignored);
    }
}

/// A company under construction. Only a finished one gets its real name.
class Draft {
public:
    explicit Draft(const std::string& path) : m_path(path + ".draft" + std::to_string(getpid())) {}
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        Disconnect();
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }

    void Write(const std::function<void()>& fill) {
        OpenConnection() = std::make_unique<Connection>(m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SqlTransaction transaction;
        SQLite::Database& database = OpenConnection()->Database();
        database.exec(std::string(EmbeddedFileContent("company/schema.sql")));
        database.exec("PRAGMA application_id = " + std::to_string(kApplicationId));
        database.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        if (fill) fill();
        transaction.Commit();
    }

    /// Unlike renaming, linking fails when the name was taken meanwhile.
    void Publish(const std::string& path) { fs::create_hard_link(m_path, path); }

private:
    std::string m_path;
};

}  // namespace

Connection::Connection(const std::string& path, int openFlags)
    : m_database(path, openFlags | SQLite::OPEN_NOMUTEX, kBusyTimeoutMs) {}

Connection& Connection::Current() {
    if (!OpenConnection()) throw std::runtime_error("no company file is open");
    return *OpenConnection();
}

Util::Status CreateCompanyFile(const std::string& path, const std::function<void()>& fill) {
    try {
        if (fs::exists(path)) throw std::runtime_error("it already exists");
        CloseCompanyFile();
        RemoveAbandonedDrafts(path);
        Draft draft(path);
        draft.Write(fill);
        draft.Publish(path);
        return {};
    } catch (const std::runtime_error& error) {
        return Util::Status::Failure("cannot create " + Util::PathText(path) + ": " + WhyFailed(error));
    }
}

Util::Status OpenCompanyFile(const std::string& path) {
    CloseCompanyFile();
    try {
        auto connection = std::make_unique<Connection>(path, SQLite::OPEN_READWRITE);
        CheckIsWholeCompanyFile(*connection);
        BringUpToDate(*connection);
        CheckHasColumnsRead(*connection);
        OpenConnection() = std::move(connection);
        LockFile::ShareOpenCompany();
    } catch (const std::runtime_error& error) {
        return Util::Status::Failure("cannot open " + Util::PathText(path) + ": " + WhyNotOpened(error));
    }
    CNotify<CNotifyDataSystemInit>::NotifyAll({});
    return {};
}

void CloseCompanyFile() {
    if (!IsCompanyFileOpen()) return;
    CNotify<CNotifyDataAboutToCloseSystem>::NotifyAll({});
    Disconnect();
}

bool IsCompanyFileOpen() { return OpenConnection() != nullptr; }

namespace {

/// What the check finds wrong, without the line that names the database.
std::vector<std::string> Problems(SQLite::Database& database, const std::string& check) {
    std::vector<std::string> problems;
    for (SQLite::Statement row(database, check); row.executeStep();) {
        std::string problem = row.getColumn(0).getString();
        // The first problem of a database comes after a line that names it, in the same row.
        if (problem.starts_with("*** in database")) {
            const std::size_t end = problem.find('\n');
            problem.erase(0, end == std::string::npos ? problem.size() : end + 1);
        }
        if (!problem.empty() && problem != "ok") problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace

std::vector<std::string> FindValuesOfWrongType(std::size_t most) {
    SQLite::Database& database = Connection::Current().Database();
    std::vector<std::string> found;
    for (SQLite::Statement table(
             database,
             "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
             "ORDER BY name");
         table.executeStep() && found.size() < most;) {
        const std::string name = table.getColumn(0).getString();
        // Each column with the test of what it may not hold.
        std::vector<std::pair<std::string, std::string>> tests;
        SQLite::Statement columns(database, "SELECT name, upper(type) FROM pragma_table_info(?)");
        columns.bind(1, name);
        while (columns.executeStep()) {
            std::string column = columns.getColumn(0).getString();
            const std::string quoted = std::string("\"").append(column).append("\"");
            if (columns.getColumn(1).getString() == "INTEGER")
                tests.emplace_back(std::move(column), std::string("typeof(").append(quoted).append(
                                                          ") NOT IN ('integer', 'null')"));
            else if (column.ends_with("_date"))
                tests.emplace_back(std::move(column), std::string(quoted)
                                                          .append(" IS NOT NULL AND date(")
                                                          .append(quoted)
                                                          .append(") IS NOT ")
                                                          .append(quoted));
        }
        if (tests.empty()) continue;
        std::string select = "SELECT rowid";
        std::string where;
        for (const auto& [column, test] : tests) {
            select.append(", \"").append(column).append("\", ").append(test);
            where.append(where.empty() ? " WHERE " : " OR ").append(test);
        }
        select.append(" FROM \"").append(name).append("\"").append(where).append(" ORDER BY rowid");
        for (SQLite::Statement row(database, select); row.executeStep() && found.size() < most;) {
            for (std::size_t place = 0; place < tests.size(); ++place) {
                const int value = 1 + (2 * static_cast<int>(place));
                if (row.getColumn(value + 1).getInt() == 0) continue;
                found.push_back(std::string(name)
                                    .append(" row ")
                                    .append(std::to_string(row.getColumn(0).getInt64()))
                                    .append(", column ")
                                    .append(tests[place].first)
                                    .append(", holds '")
                                    .append(row.getColumn(value).getString())
                                    .append("'"));
            }
        }
    }
    return found;
}

Util::Status CheckCompanyFileIntegrity(IntegrityCheck kind) {
    const std::string pragma =
        kind == IntegrityCheck::kFull ? "PRAGMA integrity_check" : "PRAGMA quick_check";
    try {
        SQLite::Database& database = Connection::Current().Database();
        const std::vector<std::string> problems = Problems(database, pragma);
        if (problems.empty()) return {};
        std::string tables;
        for (SQLite::Statement table(database,
                                     "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
             table.executeStep();) {
            const std::string name = table.getColumn(0).getString();
            std::vector<std::string> found;
            try {
                found = Problems(database, std::string(pragma).append("(\"").append(name).append("\")"));
            } catch (const SQLite::Exception& error) {
                found.emplace_back(error.what());
            }
            if (!found.empty()) tables += (tables.empty() ? "" : ", ") + name;
        }
        return Util::Status::Failure("The company file is damaged" + (tables.empty() ? "" : " in " + tables) +
                                     " (" + problems.front() + ")");
    } catch (const std::runtime_error& error) {
        return Util::Status::Failure("The company file is damaged: " + WhyNotOpened(error));
    }
}

}  // namespace standin
