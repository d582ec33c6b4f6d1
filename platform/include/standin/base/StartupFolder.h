#pragma once

#include <velquin/base/Folders.h>

#include <string>

namespace standin {

/// Until this is called, the start-up folder is the current one.
void SetStartupDir(const std::string& folder);

}  // namespace standin
