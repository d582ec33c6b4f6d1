#include "base/ProcessWide.h"

#include <standin/base/StartupFolder.h>

namespace {

struct Folders {
    Util::TString startup = "./";
};

}  // namespace

Util::TString GetStartupDir() { return standin::ProcessWide<Folders>().startup; }

void standin::SetStartupDir(const std::string& folder) {
    ProcessWide<Folders>().startup = Util::TString(folder.ends_with('/') ? folder : folder + '/');
}
