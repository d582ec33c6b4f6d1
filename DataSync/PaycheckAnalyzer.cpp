#include <tamsel/diagnostics/PaycheckAnalyzer.h>

#include <velquin/base/CodePage.h>
#include <velquin/base/ReDirectFile.h>
#include <velquin/base/Strings.h>
#include <velquin/company/DBManager.h>
#include <velquin/windows/CFile.h>
#include <velquin/windows/Files.h>

#include <memory>

namespace PayrollDataSync {
namespace {

constexpr Util::LogChannel kLog{"PaycheckAnalyzer", Util::LogLevel::Warning, Util::LogEvent::General};

DBMgr::IDBFileMgr* ActiveFileMgr(Util::SourceLocation caller = Util::SourceLocation::current()) {
    DBMgr::IDBFileMgr* fileMgr = DBMgr::DBManager::GetActiveFileMgr();
    if (!fileMgr) Util::Log(kLog, caller)("No active DBFileMgr instance found");
    return fileMgr;
}

/// A field as the report shows it: as it is, but that a line break, a tab or a terminal's command in it is
/// written out, so that a record stays one line of its columns.
std::string Field(std::string_view text) {
    return Util::Utf8ToAnsi(Util::EscapeControls(Util::AnsiToUtf8(text)));
}

Util::TString ReportLine(const BadTransactionType& record) {
    return Util::FormatString("%s,\t%s,\t\t%s,\t'%s',\t\t%s,\t%s\r\n", record.TypeName(),
                              Field(record.m_serviceId).c_str(), Field(record.m_checkNumber).c_str(),
                              Field(record.m_employeeName).c_str(), Field(record.m_date).c_str(),
                              Field(record.m_amount).c_str());
}

}  // namespace

VelPaycheckAnalyzer::VelPaycheckAnalyzer() {
    const Util::TString folder =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::RedirectedFolder::Reports);
    m_reportPath = (folder + "Paychecks_Removed.txt").View();
}

bool VelPaycheckAnalyzer::FindCorruptTransactions(std::vector<BadTransactionType>& found) {
    DBMgr::IDBFileMgr* fileMgr = ActiveFileMgr();
    if (!fileMgr) return false;
    if (DBFindBadTransactionsInFile(fileMgr, found)) return true;
    Util::Log(kLog)("DBFindBadTransactionsInFile failed");
    return false;
}

bool VelPaycheckAnalyzer::FixCorruptTransactions(std::vector<BadTransactionType>& removed) {
    DBMgr::IDBFileMgr* fileMgr = ActiveFileMgr();
    if (!fileMgr) return false;
    if (!DBDeleteBadTransactionsInFile(fileMgr, removed)) {
        Util::Log(kLog)("DBDeleteBadTransactionsInFile failed");
        return false;
    }

    try {
        m_reportWritten = !removed.empty() && writeReportFile(removed);
    } catch (const CFileException&) {
        Util::Log(kLog)("Failed to write the report file for deleted transactions");
    }
    return true;
}

// The report is written whole beside its place and only then takes it, so that a write that fails or is cut
// short never leaves half a report, nor destroys the one before.
bool VelPaycheckAnalyzer::writeReportFile(const std::vector<BadTransactionType>& records) const {
    const std::string draft = m_reportPath + ".part";
    try {
        const std::unique_ptr<CFile> file(new (std::nothrow) CFile(draft.c_str(), CFile::Mode::Replace));
        if (!file) {
            Util::Log(kLog)("Failed to open the report file deleted transactions");
            return false;
        }
        file->Write("TxnType,\tPayServID,\tCheckNo,\tEmpName,\t\tDate,\tAmount\r\n\r\n");
        for (const BadTransactionType& record : records) file->Write(ReportLine(record).View());
        file->Flush();
    } catch (const CFileException&) {
        DeleteFileA(draft.c_str());
        throw;
    }
    if (MoveFileExA(draft.c_str(), m_reportPath.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    DeleteFileA(draft.c_str());
    throw CFileException("cannot replace " + m_reportPath);
}

}  // namespace PayrollDataSync
