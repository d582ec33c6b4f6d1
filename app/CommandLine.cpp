/*
 * Builds a CLI11 parser from the parameter tables, runs it over the words and copies the results
 * into an Invocation. The options and the named command's parameters share one Arguments, and the
 * command's are set last, so on an equal name they win.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace velhost {
namespace {

void Declare(CLI::App& parser, const std::vector<Parameter>& parameters) {
    using enum Parameter::Kind;
    for (const auto& [name, kind, help] : parameters) {
        CLI::Option* option = kind == Flag ? parser.add_flag(name) : parser.add_option(name);
        option->description(help)->required(kind == Required || kind == OneOrMore);
        // The -1 lifts the upper limit: one value is enough, and several are gathered into one
        // list.
        if (kind == OneOrMore) option->expected(1, -1)->allow_extra_args();
    }
}

// A parameter that was not given has no results, so its list is empty and Arguments::Has answers
// false.
void Collect(const CLI::App& parser, const std::vector<Parameter>& parameters, Arguments& arguments) {
    for (const Parameter& parameter : parameters)
        arguments.Set(parameter.name, parser.get_option(parameter.name)->results());
}

}  // namespace

Invocation ParseCommandLine(const std::vector<std::string>& words, const std::vector<Parameter>& options,
                            const std::vector<Command>& commands) {
    CLI::App parser("A console host for the Tamsel payroll library.", "velhost");
    // Must come before the subcommands are added, because they inherit fallthrough on creation; it
    // lets an option of the main parser stand after the command's name.
    parser.fallthrough()->require_subcommand(0, 1);
    Declare(parser, options);
    for (const Command& command : commands)
        Declare(*parser.add_subcommand(command.name, command.help), command.parameters);

    Invocation invocation;
    try {
        // The parser takes its words as a stack, the last word first.
        parser.parse(std::vector<std::string>(words.rbegin(), words.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first or a request for help
        // would end as a UsageError.
        invocation.help = parser.help();
        return invocation;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }

    Collect(parser, options, invocation.arguments);
    for (const Command& command : commands) {
        if (!parser.got_subcommand(command.name)) continue;
        // Points into the caller's vector, which must outlive the Invocation.
        invocation.command = &command;
        Collect(*parser.get_subcommand(command.name), command.parameters, invocation.arguments);
    }
    return invocation;
}

}  // namespace velhost
