#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"
#include "company/LockFile.h"
#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <velquin/base/Notify.h>
#include <velquin/company/CompanyEvents.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>

namespace standin {
namespace {

namespace fs = std::filesystem;

// The same two numbers stand at the top of schema.sql.
constexpr int kApplicationId = 0x56454C51;
constexpr int kSchemaVersion = 1;

constexpr int kBusyTimeoutMs = 10'000;

std::unique_ptr<Connection>& OpenConnection() { return ProcessWide<std::unique_ptr<Connection>>(); }

/// What the company owns may still use the connection as it goes.
void Disconnect() {
    if (OpenConnection()) OpenConnection()->DropOwned();
    OpenConnection().reset();
}

void CheckIsWholeCompanyFile(Connection& connection) {
    const auto pragma = [&](const std::string& name) {
        return connection.Database().execAndGet("PRAGMA " + name).getInt64();
    };
    if (pragma("application_id") != kApplicationId) throw std::runtime_error("it is not a company file");
    if (pragma("user_version") != kSchemaVersion) throw std::runtime_error("it is from another version");
    const std::int64_t wholeSize = pragma("page_count") * pragma("page_size");
    if (std::cmp_less(fs::file_size(connection.Path()), wholeSize)) throw std::runtime_error("it is cut off");
}

std::string WhyNotOpened(const std::runtime_error& error) {
    const auto* sqliteError = dynamic_cast<const SQLite::Exception*>(&error);
    switch (sqliteError ? sqliteError->getErrorCode() : SQLITE_OK) {
        case SQLITE_NOTADB: return "it is not a company file";
        case SQLITE_CORRUPT: return "it is damaged or cut off";
        default: return error.what();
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
        OpenConnection()->Database().exec(std::string(EmbeddedFileContent("company/schema.sql")));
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
        return Util::Status::Failure("cannot create " + path + ": " + error.what());
    }
}

Util::Status OpenCompanyFile(const std::string& path) {
    CloseCompanyFile();
    try {
        auto connection = std::make_unique<Connection>(path, SQLite::OPEN_READWRITE);
        CheckIsWholeCompanyFile(*connection);
        OpenConnection() = std::move(connection);
        LockFile::ShareOpenCompany();
    } catch (const std::runtime_error& error) {
        return Util::Status::Failure("cannot open " + path + ": " + WhyNotOpened(error));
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

}  // namespace standin
