#include "windows/NativePath.h"

#include <velquin/base/CodePage.h>
#include <velquin/windows/CFile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

/// A new file of its own beside the path, whatever stands at the draft's name: a draft that a killed run
/// left, or a link, is removed rather than written through.
int OpenDraft(const std::string& draft) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int descriptor = open(draft.c_str(), kFlags, DEFFILEMODE);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
    unlink(draft.c_str());
    return open(draft.c_str(), kFlags, DEFFILEMODE);
}

}  // namespace

int standin::OpenToAppend(const std::string& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
    const int descriptor = open(path.c_str(), kFlags, DEFFILEMODE);
    if (descriptor >= 0 || errno != ELOOP) return descriptor;
    // Another process may have put a file in the link's place meanwhile: that one is added to.
    struct stat entry{};
    if (lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) unlink(path.c_str());
    return open(path.c_str(), kFlags, DEFFILEMODE);
}

CFile::CFile(const char* path, Mode mode)
    : m_path(standin::NativePath(path)),
      m_draft(mode == Mode::Replace ? m_path + ".new" + std::to_string(getpid()) : std::string()),
      m_descriptor(mode == Mode::Replace ? OpenDraft(m_draft) : standin::OpenToAppend(m_path)) {
    if (m_descriptor < 0) Fail();
}

CFile::~CFile() {
    if (m_descriptor >= 0) close(m_descriptor);
    if (m_draft.empty()) return;
    if (m_failed || m_descriptor < 0 || rename(m_draft.c_str(), m_path.c_str()) != 0) unlink(m_draft.c_str());
}

void CFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail();
        if (written > 0) bytes.remove_prefix(written);
    }
}

void CFile::Truncate() {
    if (ftruncate(m_descriptor, 0) != 0 || lseek(m_descriptor, 0, SEEK_SET) != 0) Fail();
}

void CFile::Flush() {
    if (fsync(m_descriptor) != 0) Fail();
}

void CFile::Fail() {
    m_failed = true;
    const char* reason = std::strerror(errno);
    throw CFileException("cannot write " + Util::PathText(m_path) + ": " + reason);
}
