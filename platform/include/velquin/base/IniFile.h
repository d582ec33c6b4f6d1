#pragma once

#include <velquin/base/TString.h>

#include <vector>

// Section and key names ignore case. A line that is neither a section nor a key is passed over, and of
// two sections or keys with one name the first counts.

/// In file order: as many as fit into `bufferSize` bytes, with a terminator after each and one at the end.
std::vector<Util::TString> _UtilGetPrivateProfileSectionNames(std::size_t bufferSize,
                                                              const Util::TString& path);

/// The value, or `fallback` when the key is missing, cut after `longest` characters.
Util::TString _UtilGetPrivateProfileString(const Util::TString& section, const char* key,
                                           const char* fallback, std::size_t longest,
                                           const Util::TString& path);

/// Sets or adds one key and leaves the rest of the file as it is.
bool _UtilWritePrivateProfileString(const Util::TString& section, const char* key, const Util::TString& value,
                                    const Util::TString& path);
