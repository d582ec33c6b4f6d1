#include "app/Console.h"
#include "app/commands/Commands.h"

#include <velquin/forms/ExecuteCommand.h>

namespace velhost {
namespace {

void RunOpen(Host& host, const Arguments& arguments) {
    host.OpenCompany();
    const std::string url = *arguments.Text("URL");
    const std::size_t told = MessagesPrinted();
    if (ExecuteCommand(CCommandAndArgs(Util::TString(url))) != VelCommand::kFailed) return;
    // Most commands say why they failed; for one that does not, this says at least which failed.
    throw Failure(MessagesPrinted() == told ? url + " failed, and said nothing of why" : "");
}

}  // namespace

Command OpenCommand() {
    return {"open",
            "Run one of the application's commands",
            {{"URL", Parameter::Kind::Required, "Such as velw:pay_svc_dashboard_validate"}},
            RunOpen};
}

}  // namespace velhost
