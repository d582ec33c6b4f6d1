#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class __attribute__((visibility("default"))) CFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that is being written, byte for byte and unbuffered. Whatever fails throws CFileException. Neither
/// mode writes through a symbolic link.
class CFile {
public:
    /// Replace writes a new file beside the path, which takes the path's name once it is closed whole (a link
    /// there is replaced, not followed). Append adds to the file at the path, which it creates when it is
    /// missing; a link there gives way to a new file.
    enum class Mode { Replace, Append };

    CFile(const char* path, Mode mode);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    /// Closes the file; a new one that was written whole takes its name, and one that failed is removed.
    ~CFile();

    void Write(std::string_view bytes);
    void Truncate();
    /// Returns once what was written is on the disk.
    void Flush();

private:
    [[noreturn]] void Fail();

    std::string m_path;
    /// Where a new file is written until it takes m_path's name; empty when appending.
    std::string m_draft;
    int m_descriptor;
    bool m_failed = false;
};
