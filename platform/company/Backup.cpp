#include "company/Sql.h"

#include <standin/company/CompanyFile.h>
#include <velquin/base/Clock.h>
#include <velquin/base/CodePage.h>
#include <velquin/base/ReDirectFile.h>
#include <velquin/company/Backup.h>
#include <velquin/forms/Messages.h>

#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSource = "backup";
/// As long as the company waits for another user's write.
constexpr int kBusyTimeoutMs = 10'000;
constexpr Util::TextId kBackupDoneText{3401, 1};
constexpr Util::TextId kBackupFailedText{3401, 2};

/// The backup folder and the company's name, to be completed by an ending.
std::string BackupStem(const fs::path& company) {
    const Util::TString folder =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::RedirectedFolder::Backups);
    return folder.c_str() + company.stem().string();
}

std::string UnusedBackupPath(const fs::path& company) {
    const std::string stem = BackupStem(company) + '-' + DateToIsoString(GetSystemDate()).c_str() + '-';
    for (int number = 1;; ++number)
        if (std::string path = stem + std::to_string(number) + ".db"; !fs::exists(path)) return path;
}

void CopyPages(SQLite::Database& company, const std::string& path) {
    SQLite::Database copy(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (SQLite::Backup(copy, company).executeStep() != SQLITE_DONE)
        throw std::runtime_error("the company file is in use");
}

/// Only a whole copy gets its real name, so one that was cut short never passes for a backup.
void Copy(SQLite::Database& company, const std::string& path) {
    const std::string draft = path + ".part";
    try {
        fs::remove(draft);
        CopyPages(company, draft);
        fs::rename(draft, path);
    } catch (const std::runtime_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

}  // namespace

Util::TString GetVelCurDataFSSpec() {
    return standin::IsCompanyFileOpen() ? standin::Connection::Current().Path().c_str() : "";
}

void AuditTrailSave_BackupCompanyFile(const Util::TString& companyPath) {
    standin::Guarded(
        [&] {
            SQLite::Database company(companyPath.c_str());
            Copy(company, BackupStem(companyPath.c_str()) + "-audit-trail.db");
        },
        kSource);
}

BackupResult DoBackup() {
    std::string path;
    const Util::Status status = standin::Guarded(
        [&] {
            // Through a connection of its own, so that the copy is what the file holds even while this
            // process holds the file's write lock, as the repair does from before its backup.
            const std::string& companyPath = standin::Connection::Current().Path();
            path = UnusedBackupPath(companyPath);
            SQLite::Database company(companyPath, SQLite::OPEN_READONLY, kBusyTimeoutMs);
            Copy(company, path);
        },
        kSource);
    if (status.Failed()) {
        WarnMsgO(kSource, GetVelWinInstance(), kBackupFailedText, {status.Reason().c_str()});
        return BackupResult::Failed;
    }
    InfoMsgO(kSource, GetVelWinInstance(), kBackupDoneText, {Util::PathText(path).c_str()});
    return BackupResult::Done;
}
