#pragma once

// Paths may use `\` or `/` as their separator.

bool PathFileExistsA(const char* path);
bool CopyFileA(const char* from, const char* to, bool failIfExists);
