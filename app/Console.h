#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace velhost {

/// The application's Windows-1252 text as UTF-8, whatever its bytes. A control character but the line break,
/// which may come with a name from the company file, is written out as an escape (`\t`, `\x1B`), and so is a
/// mark that turns the direction of the text (`\u202E`): none reaches the terminal.
std::string ForConsole(std::string_view text);
/// The same for one value, such as a cell, which a line break must not split either.
std::string OneLineForConsole(std::string_view text);
/// Text that is UTF-8 already, such as what ForConsole gives or a path of this system, with the same escapes.
std::string Utf8ForConsole(std::string_view utf8);
/// How many characters UTF-8 text shows, so that columns line up.
std::size_t CharacterCount(std::string_view utf8);

/// A line of a command's result, on standard output, from the application's text.
void PrintLine(std::string_view text = {});
/// A message, on standard error, from the application's text.
void PrintMessage(std::string_view text);
/// The same two for text that is UTF-8 already (Utf8ForConsole).
void PrintConsoleLine(std::string_view utf8);
void PrintConsoleMessage(std::string_view utf8);

/// How many messages this process has printed, so that a caller can tell whether it was given a reason.
std::size_t MessagesPrinted();

/// Whether a person is there to answer.
bool InputIsTerminal();
/// Whether a person reads the messages as they come, so that a line may be drawn over.
bool MessagesGoToTerminal();
/// Asks on standard error, on the line of the answer. False at the end of the input.
bool ReadLine(std::string_view prompt, std::istream& input, std::string& line);

}  // namespace velhost
