#include "base/ProcessWide.h"

#include <velquin/base/Folders.h>
#include <velquin/base/ReDirectFile.h>

#include <sys/stat.h>

namespace Util {
namespace {

const char* NameOf(RedirectedFolder folder) {
    switch (folder) {
        case RedirectedFolder::Backups: return "backups/";
        case RedirectedFolder::Logs: return "logs/";
        case RedirectedFolder::Reports: return "reports/";
    }
    return "";
}

}  // namespace

ReDirectFile* ReDirectFile::GetReDirectFileInstance() { return &standin::ProcessWide<ReDirectFile>(); }

TString ReDirectFile::GetDirectoryFromId(RedirectedFolder folder) const {
    TString path = GetStartupDir() + NameOf(folder);
    // A folder that cannot be made shows when a file in it is opened.
    mkdir(path.c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
    return path;
}

}  // namespace Util
