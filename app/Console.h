#pragma once

#include <string>
#include <string_view>

namespace velhost {

/// The application's Windows-1252 text as UTF-8. Text that is UTF-8 already, such as a path, stays.
std::string ForConsole(std::string_view text);

/// A line of a command's result, on standard output.
void PrintLine(std::string_view text = {});
/// A message, on standard error.
void PrintMessage(std::string_view text);

/// Whether a person is there to answer.
bool InputIsTerminal();

}  // namespace velhost
