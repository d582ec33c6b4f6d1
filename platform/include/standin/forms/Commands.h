#pragma once

#include <velquin/forms/VelCommand.h>

#include <functional>

namespace standin {

/// Adds a command to VelCommands, in place of any other of that name. `run` answers as Execute does.
void InstallCommand(const Util::TString& name, const Util::TString& description,
                    std::function<std::int32_t(const CArguments&)> run);

/// Adds the host's own commands that the library issues. Each says what the host would open.
void InstallHostCommands();

}  // namespace standin
