#include "windows/NativePath.h"

#include <velquin/windows/Files.h>
#include <velquin/windows/LastError.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using standin::NativePath;

bool PathFileExistsA(const char* path) {
    std::error_code error;
    const bool exists = fs::exists(NativePath(path), error);
    if (!exists) SetLastError(ERROR_FILE_NOT_FOUND);
    return exists;
}

struct FindFileTag {
    std::vector<fs::directory_entry> entries;
    std::size_t next = 0;

    /// Passes over an entry whose kind cannot be known, such as a link that leads round in a loop.
    bool Deliver(WIN32_FIND_DATAA* data) {
        while (next < entries.size()) {
            const fs::directory_entry& entry = entries[next++];
            std::error_code error;
            const bool isFolder = entry.is_directory(error);
            if (error) continue;
            const std::string name = entry.path().filename().string();
            name.copy(data->cFileName, sizeof data->cFileName - 1);
            data->cFileName[std::min(name.size(), sizeof data->cFileName - 1)] = '\0';
            data->isFolder = isFolder;
            return true;
        }
        return false;
    }
};

HFIND FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data) {
    std::string folder = NativePath(pattern);
    if (folder.ends_with("/*")) folder.resize(folder.size() - 2);
    auto search = std::make_unique<FindFileTag>();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        search->entries.push_back(*entry);
    // The order of a directory is the file system's; this one's is by name.
    std::ranges::sort(search->entries);
    if (!search->Deliver(data)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return search.release();
}

bool FindNextFileA(HFIND search, WIN32_FIND_DATAA* data) { return search && search->Deliver(data); }

void FindClose(HFIND search) { delete search; }

bool CopyFileA(const char* from, const char* to, bool failIfExists) {
    std::error_code error;
    const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(NativePath(from), NativePath(to), options, error);
}

bool MoveFileExA(const char* from, const char* to, std::uint32_t flags) {
    std::error_code error;
    const std::string target = NativePath(to);
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && fs::exists(target, error)) return false;
    fs::rename(NativePath(from), target, error);
    return !error;
}

bool DeleteFileA(const char* path) {
    std::error_code error;
    return fs::remove(NativePath(path), error);
}
