#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/ConsoleUser.h"
#include "app/Prompt.h"
#include "app/commands/Commands.h"
#include "app/panes/Overview.h"
#include "app/panes/Panes.h"

#include <standin/base/LogSink.h>

#include <iostream>

namespace velhost {
namespace {

enum ExitCode { kDone = 0, kFailed = 1, kBadUsage = 2 };

std::vector<Parameter> GlobalOptions() {
    using enum Parameter::Kind;
    const Settings defaults;
    return {
        {"--home", Optional,
         "The start-up folder: company file, log, dumps and backups (" + defaults.home + ")"},
        {"--today", Optional, "Set the clock to this day, as YYYY-MM-DD"},
        {"--user", Optional, "Work as this user of the company (" + defaults.user + ")"},
        {"--csv", Flag, "Print only the list or report, as CSV"},
        {"--yes", Flag, "Confirm every question"},
    };
}

Settings SettingsFrom(const Arguments& arguments) {
    const Settings defaults;
    const std::string home = arguments.Text("--home").value_or(defaults.home);
    if (home.empty()) throw UsageError("--home needs the name of a folder");
    return {.home = home,
            .today = arguments.Date("--today"),
            .user = arguments.Text("--user").value_or(defaults.user),
            .csv = arguments.Has("--csv"),
            .assumeYes = arguments.Has("--yes")};
}

void Run(const std::vector<std::string>& words) {
    const std::vector<Command> commands = AllCommands();
    const Invocation invocation = ParseCommandLine(words, GlobalOptions(), commands);
    if (!invocation.help.empty()) return PrintLine(invocation.help);

    const Settings settings = SettingsFrom(invocation.arguments);
    standin::SetLogSink(standin::LogFileSink(settings.home + "/velhost.log"));
    ConsoleUser user(settings);
    Host host(settings);
    if (invocation.command) return host.Perform([&] { invocation.command->run(host, invocation.arguments); });

    host.Perform([&] { PrintOverview(host, AllPanes()); });
    if (InputIsTerminal()) PromptInPayrollCentre(host, commands, std::cin);
}

ExitCode Complain(const std::exception& error, ExitCode code) {
    if (*error.what() != '\0') PrintMessage(std::string("velhost: ") + error.what());
    return code;
}

}  // namespace
}  // namespace velhost

int main(int argc, char** argv) {
    using namespace velhost;
    try {
        Run({argv + 1, argv + argc});
        if (!std::cout.flush()) throw Failure("cannot write the output");
        return kDone;
    } catch (const UsageError& error) {
        return Complain(error, kBadUsage);
    } catch (const std::exception& error) {
        return Complain(error, kFailed);
    }
}
