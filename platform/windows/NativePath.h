#pragma once

#include <velquin/base/Folders.h>

#include <algorithm>
#include <string>

namespace standin {

/// A host path as this system's file functions take it. Below the start-up folder, a `\` that the library
/// puts between names is a separator. The start-up folder is a path of this system already, and is used as
/// it stands, whatever its names hold.
inline std::string NativePath(std::string path) {
    const Util::TString startup = GetStartupDir();
    const std::size_t kept = path.starts_with(startup.View()) ? startup.Length() : 0;
    const auto below = path.begin() + static_cast<std::ptrdiff_t>(kept);
    std::replace(below, path.end(), '\\', '/');
    return path;
}

}  // namespace standin
