#pragma once

#include "app/Command.h"

namespace velhost {

/// A command line, understood.
struct Invocation {
    /// Null when the line names no command.
    const Command* command = nullptr;
    Arguments arguments;
    /// The text to show instead of running anything, when help was asked for.
    std::string help;
};

/// `options` may stand anywhere on the line, and their values join the command's. Throws UsageError.
Invocation ParseCommandLine(const std::vector<std::string>& words, const std::vector<Parameter>& options,
                            const std::vector<Command>& commands);

}  // namespace velhost
