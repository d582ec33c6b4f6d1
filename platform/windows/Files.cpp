#include "windows/NativePath.h"

#include <velquin/windows/Files.h>

#include <filesystem>

namespace fs = std::filesystem;
using standin::NativePath;

bool PathFileExistsA(const char* path) {
    std::error_code error;
    return fs::exists(NativePath(path), error);
}

bool CopyFileA(const char* from, const char* to, bool failIfExists) {
    std::error_code error;
    const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(NativePath(from), NativePath(to), options, error);
}
