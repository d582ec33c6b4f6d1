#pragma once

#include "app/Command.h"

#include <standin/forms/FormDriver.h>

#include <iosfwd>

namespace velhost {

/// Takes commands, and actions on the pane that is shown, until `quit` or the end of the input.
void PromptInPayrollCentre(Host& host, const std::vector<Command>& commands, std::istream& input);

/// Prints a window and takes actions on it, until it closes, `close` or the end of the input.
void PromptInWindow(const standin::FormDriver& window, std::istream& input);

}  // namespace velhost
