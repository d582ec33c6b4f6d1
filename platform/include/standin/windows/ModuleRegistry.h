#pragma once

#include <velquin/windows/Modules.h>

#include <map>
#include <string>

namespace standin {

using ModuleExports = std::map<std::string, FARPROC>;

/// Makes a module loadable, in place of any other of that name.
void InstallModule(const std::string& name, ModuleExports exports);
void UninstallModule(const std::string& name);
/// Loads that no FreeLibrary has matched yet.
int ModuleLoadCount(const std::string& name);

}  // namespace standin
