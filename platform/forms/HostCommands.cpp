#include <standin/forms/Commands.h>
#include <standin/forms/User.h>

namespace standin {
namespace {

using Run = std::function<std::int32_t(const CArguments&)>;

class InstalledCommand final : public VelCommand {
public:
    InstalledCommand(const Util::TString& name, const Util::TString& description, Run run)
        : VelCommand(name, description), m_run(std::move(run)) {}

    std::int32_t Execute(const CArguments& arguments, const VelCommandMap* /*commands*/) const override {
        return m_run(arguments);
    }

private:
    Run m_run;
};

struct HostWindow {
    const char* command;
    const char* name;
    /// The argument that says what the window is opened for.
    const char* subject = "";
};

constexpr HostWindow kHostWindows[] = {
    {"velw:AfterTheFact", "the after-the-fact payroll window"},
    {"velw:check_print_from_menu", "the window that prints checks", "Account"},
    {"velw:employee_domain", "the Employee Centre"},
    {"velw:launch_nonscheduled_payroll", "an unscheduled payroll"},
    {"velw:launch_pad2", "the payroll setup interview"},
    {"velw:pay_schedules", "the list of pay schedules"},
    {"velw:payroll_tax_service_activate", "the sign-up page of Assisted Payroll"},
    {"velw:PayrollOnlineOfflineLanding", "the payroll service's web site", "Action"},
    {"velw:print_paychecks", "the window that prints paychecks", "Account"},
    {"velw:send_payroll_data", "the window that sends payroll data"},
    {"velw:velbrowser", "its browser", "url"},
};

std::int32_t Announce(const HostWindow& window, const CArguments& arguments) {
    Util::TString subject;
    const bool hasSubject = arguments.GetString(window.subject, &subject);
    TellHostWouldOpen((hasSubject ? window.name + (" for " + subject) : window.name).c_str());
    return VelCommand::kDone;
}

}  // namespace

void InstallCommand(const Util::TString& name, const Util::TString& description, Run run) {
    VelCommands.Add(std::make_unique<InstalledCommand>(name, description, std::move(run)));
}

void InstallHostCommands() {
    for (const HostWindow& window : kHostWindows)
        InstallCommand(window.command, Util::TString("Open ") + window.name,
                       [&window](const CArguments& arguments) { return Announce(window, arguments); });
}

}  // namespace standin
