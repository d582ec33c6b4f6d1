#pragma once

#include <velquin/base/TString.h>

namespace Util {

enum class RedirectedFolder { Backups = 3, Logs = 9, Reports = 11 };

/// Knows the folders in which the application keeps what it writes.
class ReDirectFile {
public:
    static ReDirectFile* GetReDirectFileInstance();

    /// The folder's path, ending in a separator. The folder is made when it is missing.
    TString GetDirectoryFromId(RedirectedFolder folder) const;
};

}  // namespace Util
