#pragma once

#include "app/Command.h"

namespace velhost {

Command OpenCommand();
Command DatesTestCommand();

/// In the order that the help lists them.
inline std::vector<Command> AllCommands() {
    return {
        OpenCommand(),
        DatesTestCommand(),
    };
}

}  // namespace velhost
