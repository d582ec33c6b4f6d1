#pragma once

#include <velquin/base/Status.h>

#include <functional>
#include <optional>
#include <string>

namespace standin {

/// Writes a new company file and leaves it closed. `fill` runs with the new company open, inside one SQL
/// transaction; when it throws, no file is left. An existing file is never replaced.
Util::Status CreateCompanyFile(const std::string& path, const std::function<void()>& fill = {});

/// Opens the one company that the process works on. A file that is not a whole company file of this
/// version is refused and left untouched.
Util::Status OpenCompanyFile(const std::string& path);

void CloseCompanyFile();
bool IsCompanyFileOpen();

/// The first read of the open company that failed since it opened, or since ForgetFailedRead: what could not
/// be read and why, such as "name: no such column: address". Nothing when every read succeeded. A failed read
/// may have been logged and taken for an empty answer on its way, so until it is forgotten the file takes no
/// writes, and whoever asked for the work must fail it.
std::optional<std::string> FailedRead();
void ForgetFailedRead();

}  // namespace standin
