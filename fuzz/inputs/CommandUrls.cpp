/*
 * Splits an input into a URL and argument values, then runs the URL three ways inside one Perform
 * call: at once, through the command factory, and delayed.
 */
#include "fuzz/inputs/Inputs.h"
#include "fuzz/inputs/Workplace.h"

#include <tamsel/frame/CommandFactory.h>

#include <velquin/forms/ExecuteCommand.h>

#include <memory>

namespace fuzz {
namespace {

/// The names of the arguments that the library's commands read.
constexpr const char* kArgumentNames[] = {"path", "command", "HomeAlert", "url", "internal"};

}  // namespace

void FeedCommandUrl(std::string_view input) {
    Workplace& workplace = Workplace::Get();
    workplace.OpenCompany();

    const std::size_t end = input.find('\n');
    const Util::TString url(input.substr(0, end));
    CArguments arguments;
    std::string_view rest = end == input.npos ? std::string_view() : input.substr(end + 1);
    // Values go to the names by position. After the URL, the lines "a", "" and "b" set path to a,
    // command to an empty string and HomeAlert to b; url and internal stay unset, because the
    // input has run out.
    for (const char* name : kArgumentNames) {
        const std::size_t next = rest.find('\n');
        if (!rest.empty()) arguments.PutString(name, Util::TString(rest.substr(0, next)));
        rest = next == rest.npos ? std::string_view() : rest.substr(next + 1);
    }

    workplace.Host().Perform([&] {
        ExecuteCommand(CCommandAndArgs(url, arguments));
        // A URL that yields no command skips this step; otherwise the unique_ptr frees the command
        // after Execute.
        if (const std::unique_ptr<VelCommand> command{GetVelCommandFactory()->CreateCommand(url)})
            command->Execute(CCommandAndArgs(url, arguments).GetArguments(), &VelCommands);
        ExecuteCommandDelayed(CCommandAndArgs(url));
    });
    workplace.Host().ClosePane();
}

}  // namespace fuzz
