#pragma once

// Paths may use `\` or `/` as their separator.

#include <cstdint>

/// A path that is not there leaves ERROR_FILE_NOT_FOUND as the last error.
bool PathFileExistsA(const char* path);
bool CopyFileA(const char* from, const char* to, bool failIfExists);

inline constexpr std::uint32_t MOVEFILE_REPLACE_EXISTING = 0x1;
/// Renames the file at once, so that no one sees it half moved. Without MOVEFILE_REPLACE_EXISTING it fails
/// when `to` is there.
bool MoveFileExA(const char* from, const char* to, std::uint32_t flags);
bool DeleteFileA(const char* path);

/// A search of a folder's entries.
struct FindFileTag;
using HFIND = FindFileTag*;

struct WIN32_FIND_DATAA {
    char cFileName[260];
    bool isFolder;
};

/// `pattern` is a folder followed by `\*`. Null, with ERROR_FILE_NOT_FOUND, when the folder has no entries or
/// is none. Otherwise `data` holds the first entry; "." and ".." are left out.
HFIND FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data);
/// False after the last entry.
bool FindNextFileA(HFIND search, WIN32_FIND_DATAA* data);
void FindClose(HFIND search);
