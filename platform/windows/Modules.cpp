#include "base/ProcessWide.h"

#include <standin/windows/ModuleRegistry.h>
#include <velquin/reports/ReportModule.h>

#include <boost/algorithm/string/case_conv.hpp>

struct HostModule {
    standin::ModuleExports exports;
    bool installed = false;
    mutable int loads = 0;
};

namespace {

// A module's record is never erased, so a handle stays valid for the life of the process.
HostModule& ModuleNamed(const std::string& name) {
    return standin::ProcessWide<std::map<std::string, HostModule>>()[boost::to_lower_copy(name)];
}

}  // namespace

HMODULE LoadLibraryA(const char* name) {
    const HostModule& module = ModuleNamed(name);
    if (!module.installed) return nullptr;
    ++module.loads;
    return &module;
}

bool FreeLibrary(HMODULE module) {
    if (!module || module->loads == 0) return false;
    --module->loads;
    return true;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (!module) return nullptr;
    const auto found = module->exports.find(name);
    return found == module->exports.end() ? nullptr : found->second;
}

HINSTANCE GetVelPInstance() {
    static const HINSTANCE instance = &ModuleNamed("Wagetext.dll");
    return instance;
}

HINSTANCE GetVelWinInstance() {
    static const HINSTANCE instance = &ModuleNamed("Velquin.exe");
    return instance;
}

HINSTANCE GetVelWRptInstance() {
    static const HINSTANCE instance = &ModuleNamed("Tabulate.dll");
    return instance;
}

void standin::InstallModule(const std::string& name, ModuleExports exports) {
    HostModule& module = ModuleNamed(name);
    module.exports = std::move(exports);
    module.installed = true;
}

void standin::UninstallModule(const std::string& name) { ModuleNamed(name).installed = false; }

int standin::ModuleLoadCount(const std::string& name) { return ModuleNamed(name).loads; }
