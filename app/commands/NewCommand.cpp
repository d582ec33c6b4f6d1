#include "app/Console.h"
#include "app/commands/Commands.h"
#include "app/sample/SampleCompany.h"

namespace velhost {
namespace {

constexpr sample::Size kDefaultSize;

int Count(const Arguments& arguments, const std::string& option, int byDefault, int most) {
    const int count = arguments.Number(option).value_or(byDefault);
    if (count < 1 || count > most) throw UsageError(option + " must be from 1 to " + std::to_string(most));
    return count;
}

void RunNew(Host& host, const Arguments& arguments) {
    const sample::Size size{
        .employees = Count(arguments, "--employees", kDefaultSize.employees, sample::kLargestSize.employees),
        .years = Count(arguments, "--years", kDefaultSize.years, sample::kLargestSize.years)};
    Require(sample::CreateCompany(host.CompanyPath(), size));
    PrintConsoleMessage("Made a sample company: " + host.CompanyPath());
}

}  // namespace

Command NewCommand() {
    using enum Parameter::Kind;
    return {"new",
            "Write a sample company whose payroll ends today",
            {{"--employees", Optional,
              "How many employees it has (" + std::to_string(kDefaultSize.employees) + ")"},
             {"--years", Optional,
              "How many years of paychecks it has (" + std::to_string(kDefaultSize.years) + ")"}},
            RunNew};
}

}  // namespace velhost
