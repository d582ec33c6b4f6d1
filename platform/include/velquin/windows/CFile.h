#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class __attribute__((visibility("default"))) CFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that is being written, byte for byte and unbuffered. Whatever fails throws CFileException.
class CFile {
public:
    /// Both create a file that is missing.
    enum class Mode { Replace, Append };

    CFile(const char* path, Mode mode);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile();

    void Write(std::string_view bytes);
    void Truncate();
    /// Returns once what was written is on the disk.
    void Flush();

private:
    [[noreturn]] void Fail() const;

    std::string m_path;
    int m_descriptor;
};
