#pragma once

#include <algorithm>
#include <string>

namespace standin {

/// A host path as this system's file functions take it.
inline std::string NativePath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace standin
