#include "app/commands/Commands.h"

#include <velquin/forms/ExecuteCommand.h>

namespace velhost {
namespace {

void RunOpen(Host& host, const Arguments& arguments) {
    host.OpenCompany();
    const CCommandAndArgs command(Util::TString(*arguments.Text("URL")));
    if (ExecuteCommand(command) == VelCommand::kFailed) throw Failure();
}

}  // namespace

Command OpenCommand() {
    return {"open",
            "Run one of the application's commands",
            {{"URL", Parameter::Kind::Required, "Such as velw:pay_svc_dashboard_validate"}},
            RunOpen};
}

}  // namespace velhost
