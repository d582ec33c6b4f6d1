#pragma once

#include "app/Command.h"

namespace velhost {

Command ShowCommand();
Command OpenCommand();
Command DatesTestCommand();
Command NewCommand();

/// In the order that the help lists them.
inline std::vector<Command> AllCommands() {
    return {
        NewCommand(),
        ShowCommand(),
        OpenCommand(),
        DatesTestCommand(),
    };
}

}  // namespace velhost
