#pragma once

#include <velquin/base/TString.h>
#include <velquin/windows/CFile.h>

#include <optional>

// Text files for support staff. Nothing is added to what is written, and a failure goes to the host's log.

class CLogFile {
public:
    /// Creates the file when it is missing. Printing goes on at its end. A link at the path gives way to a
    /// new file, and is never written through.
    bool Open(const Util::TString& path);
    /// Starts a new file, which takes the path's name when it is closed.
    bool Clear();
    bool Print(const Util::TString& text);
    void Close() { m_file.reset(); }

private:
    std::string m_path;
    std::optional<CFile> m_file;
};

/// Appends to a file, which it creates when it is missing.
void DumpToFile(const Util::TString& path, const Util::TString& text);

namespace Util {

/// A file that is missing is no failure.
void _VelDeleteFile(const TString& path, SourceContext context);

}  // namespace Util
