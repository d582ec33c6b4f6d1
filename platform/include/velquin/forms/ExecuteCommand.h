#pragma once

#include <velquin/forms/VelCommand.h>

/// Runs a command of VelCommands at once, and answers what it answers. When there is no such command the
/// user is told, and the answer is VelCommand::kFailed.
std::int32_t ExecuteCommand(const CCommandAndArgs& command);

/// The same, on behalf of the front window. This application has only the one context.
inline std::int32_t ExecuteCommandInCurrentContext(const CCommandAndArgs& command) {
    return ExecuteCommand(command);
}

/// Queues the command as an application message.
void ExecuteCommandDelayed(const CCommandAndArgs& command);
inline void ExecuteCommandInCurrentContextDelayed(const CCommandAndArgs& command) {
    ExecuteCommandDelayed(command);
}
