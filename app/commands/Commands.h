#pragma once

#include "app/Command.h"

namespace velhost {

Command DatesTestCommand();

/// In the order that the help lists them.
inline std::vector<Command> AllCommands() {
    return {
        DatesTestCommand(),
    };
}

}  // namespace velhost
