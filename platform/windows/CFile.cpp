#include "windows/NativePath.h"

#include <velquin/windows/CFile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CFile::CFile(const char* path, Mode mode)
    : m_path(standin::NativePath(path)),
      m_descriptor(open(m_path.c_str(),
                        O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC),
                        DEFFILEMODE)) {
    if (m_descriptor < 0) Fail();
}

CFile::~CFile() { close(m_descriptor); }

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

void CFile::Fail() const {
    const char* reason = std::strerror(errno);
    throw CFileException("cannot write " + m_path + ": " + reason);
}
