#pragma once

#include "app/Command.h"

namespace velhost {

Command ShowCommand();
Command RunReportCommand();
Command OpenCommand();
Command DatesTestCommand();
Command NewCommand();
Command DetailsCommand();
Command PayCommand();

/// In the order that the help lists them.
inline std::vector<Command> AllCommands() {
    return {
        NewCommand(),       ShowCommand(), DetailsCommand(),   PayCommand(),
        RunReportCommand(), OpenCommand(), DatesTestCommand(),
    };
}

}  // namespace velhost
