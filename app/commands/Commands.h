/*
 * Declares the functions that make the host's commands and gathers them in one list. A new command
 * needs an entry in AllCommands as well as a declaration, and its place there sets its place in
 * the help.
 */
#pragma once

#include "app/Command.h"

namespace velhost {

Command ShowCommand();
Command RunReportCommand();
Command OpenCommand();
Command DatesTestCommand();
Command SelfTestCommand();
Command NewCommand();
Command DetailsCommand();
Command PayCommand();
Command RepairCommand();
Command DumpCommand();
Command TaxFormDebugCommand();

/// In the order that the help lists them.
inline std::vector<Command> AllCommands() {
    return {
        NewCommand(),       ShowCommand(), DetailsCommand(),      PayCommand(),
        RunReportCommand(), OpenCommand(), DatesTestCommand(),    SelfTestCommand(),
        RepairCommand(),    DumpCommand(), TaxFormDebugCommand(),
    };
}

}  // namespace velhost
