#include "base/ProcessWide.h"

#include <standin/base/StartupFolder.h>

namespace {

struct Folders {
    Util::TString startup = "./";
};

}  // namespace

Util::TString GetStartupDir() { return standin::ProcessWide<Folders>().startup; }

void standin::SetStartupDir(const std::string& folder) {
    // No name is the current folder, not the root.
    const std::string named = folder.empty() ? "." : folder;
    ProcessWide<Folders>().startup = Util::TString(named.ends_with('/') ? named : named + '/');
}
