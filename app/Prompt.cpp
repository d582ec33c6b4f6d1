/*
 * Runs the two interactive prompts on one loop. Converse answers help and the leaving word itself
 * and hands other lines to the conversation's run; false from run ends the loop, while a
 * std::runtime_error is printed and the loop goes on. In the payroll centre a line is tried as a
 * form action first and as a command second, all inside Host::Perform. In a window there are only
 * form actions, and the prompt ends when the window has closed.
 */
#include "app/Prompt.h"

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/FormActions.h"
#include "app/FormPrinter.h"
#include "app/Table.h"
#include "app/panes/OpenPane.h"

#include <algorithm>
#include <iomanip>
#include <istream>
#include <sstream>

namespace velhost {
namespace {

/// Quotation marks keep blanks in a word. A backslash is an ordinary character, as it is in paths.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // The escape character is set to NUL because std::quoted would otherwise take a backslash
    // inside quotation marks as an escape and drop it from a path.
    for (std::string word; stream >> std::quoted(word, '"', '\0');) words.push_back(word);
    return words;
}

void PrintHelp(const std::vector<Command>& commands, const std::string& lastWord) {
    Table table{.columns = {{"Type"}, {"To"}}};
    for (const FormAction& action : AllFormActions())
        table.rows.push_back({action.name + std::string(" ") + action.operands, action.help});
    for (const Command& command : commands) table.rows.push_back({command.name + " ...", command.help});
    table.rows.push_back({lastWord, "Leave"});
    PrintTable(table, false);
}

/// False when the line names no action.
bool RunAction(const std::string& line, const std::function<standin::FormDriver()>& form, bool csv) {
    const auto [name, operands] = SplitFirstWord(Util::Utf8ToAnsi(line));
    for (const FormAction& action : AllFormActions()) {
        if (name != action.name) continue;
        // A capital at the start of the operands marks one that must be given. A bracket or an
        // empty string is not upper case, so such an action runs without operands.
        if (operands.empty() && std::isupper(*action.operands))
            throw UsageError("type " + name + " " + action.operands);
        // The form is asked for again after the action, so that what is printed is the form on
        // show by then.
        if (action.run(form(), operands) && form().IsOpen()) PrintForm(form(), csv);
        return true;
    }
    return false;
}

// Both prompts fill run with a lambda that captures by reference, so a conversation must not
// outlive the call that made it.
struct Conversation {
    std::string sign;
    std::string lastWord;
    std::vector<Command> commands;
    /// Answers whether to go on.
    std::function<bool(const std::string& line)> run;
};

void Converse(const Conversation& conversation, std::istream& input) {
    PrintMessage("\nType help to see what you can do, or " + conversation.lastWord + " to leave.");
    for (std::string line; ReadLine(conversation.sign + "> ", input, line);) {
        const std::string word = SplitFirstWord(line).first;
        try {
            if (word == "help")
                PrintHelp(conversation.commands, conversation.lastWord);
            else if (word == conversation.lastWord || (!word.empty() && !conversation.run(line)))
                return;
        } catch (const std::runtime_error& error) {
            // An error without a text prints nothing here, not even a blank line.
            if (*error.what() != '\0') PrintMessage(error.what());
        }
    }
    // Only the end of the input leads here, as the leaving word and a closed window return from
    // inside the loop.
    PrintMessage({});
    // The end of a terminal's input leaves one window, not those behind it too.
    input.clear();
}

UsageError Unknown(const std::string& line) {
    return UsageError("there is no command '" + SplitFirstWord(line).first + "'; type help");
}

void RunCommand(Host& host, const std::vector<Command>& commands, const std::string& line) {
    // Looked up before parsing, so that an unknown word gets the prompt's own message.
    if (std::ranges::find(commands, SplitFirstWord(line).first, &Command::name) == commands.end())
        throw Unknown(line);
    const Invocation invocation = ParseCommandLine(WordsOf(line), {}, commands);
    invocation.command ? invocation.command->run(host, invocation.arguments) : PrintLine(invocation.help);
}

}  // namespace

void PromptInPayrollCentre(Host& host, const std::vector<Command>& commands, std::istream& input) {
    // RunAction calls this only after an action's name has matched, so commands can be typed while
    // no pane is shown.
    const auto form = [&host] {
        if (!host.ShownPane()) throw UsageError("show a pane first");
        return host.ShownPane()->Form();
    };
    const auto run = [&](const std::string& line) {
        host.Perform([&] {
            if (!RunAction(line, form, host.GetSettings().csv)) RunCommand(host, commands, line);
        });
        return true;
    };
    Converse({"velhost", "quit", commands, run}, input);
}

void PromptInWindow(const standin::FormDriver& window, std::istream& input) {
    const auto run = [&window](const std::string& line) {
        if (!RunAction(line, [&window] { return window; }, false)) throw Unknown(line);
        // An action such as a press of a button may have closed the window; false then ends the
        // conversation.
        return window.IsOpen();
    };
    PrintForm(window, false);
    Converse({window.Title(), "close", {}, run}, input);
}

}  // namespace velhost
