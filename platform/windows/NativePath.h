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

/// Opens the file at the native path to add to its end, and creates it when it is missing. A link at the path
/// gives way to a new file, as a file that is replaced does, and what it leads to is never written. Answers
/// -1, with errno set, when it cannot be opened.
int OpenToAppend(const std::string& path);

}  // namespace standin
