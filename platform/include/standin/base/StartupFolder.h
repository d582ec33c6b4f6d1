#pragma once

#include <velquin/base/Folders.h>

#include <string>

namespace standin {

/// Until this is called, the start-up folder is the current one. The folder is a path of this system, which
/// the file functions take as it stands: a `\` in its names is no separator.
void SetStartupDir(const std::string& folder);

}  // namespace standin
