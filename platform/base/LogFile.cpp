/*
 * Writes text to a log file and deletes files, without letting a CFileException reach the caller.
 * Succeeds turns such an exception into a logged error and a false result. Open must come before
 * Clear and Print, which otherwise return false.
 */
#include "windows/NativePath.h"

#include <velquin/base/CodePage.h>
#include <velquin/base/LogFile.h>

#include <unistd.h>

#include <cerrno>

namespace {

constexpr Util::LogChannel kLog{"logfile", Util::LogLevel::Error, Util::LogEvent::General};

bool Succeeds(const auto& work) {
    try {
        work();
        return true;
    } catch (const CFileException& error) {
        Util::Log(kLog)("%s", error.what());
        return false;
    }
}

}  // namespace

bool CLogFile::Open(const Util::TString& path) {
    m_file.reset();
    // Kept even if opening fails, so that Clear can try the same path later.
    m_path = path.c_str();
    return Succeeds([&] { m_file.emplace(m_path.c_str(), CFile::Mode::Append); });
}

bool CLogFile::Clear() {
    if (m_path.empty()) return false;
    m_file.reset();
    return Succeeds([&] { m_file.emplace(m_path.c_str(), CFile::Mode::Replace); });
}

bool CLogFile::Print(const Util::TString& text) {
    return m_file && Succeeds([&] { m_file->Write(text.View()); });
}

void DumpToFile(const Util::TString& path, const Util::TString& text) {
    if (CLogFile file; file.Open(path)) file.Print(text);
}

void Util::_VelDeleteFile(const TString& path, SourceContext context) {
    // A file that is already gone counts as deleted.
    if (unlink(standin::NativePath(path.c_str()).c_str()) == 0 || errno == ENOENT) return;
    // Taken at once, before another call can change errno.
    const char* reason = std::strerror(errno);
    Ops::MessageFunctor(kLog.level, kLog.event, context)("cannot delete %s: %s",
                                                         Util::PathText(path.View()).c_str(), reason);
}
