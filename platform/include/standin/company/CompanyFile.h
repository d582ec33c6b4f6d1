#pragma once

#include <velquin/base/Status.h>

#include <functional>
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

}  // namespace standin
