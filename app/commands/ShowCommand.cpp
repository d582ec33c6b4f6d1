#include "app/FormPrinter.h"
#include "app/commands/Commands.h"
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"

namespace velhost {
namespace {

void RunShow(Host& host, const Arguments& arguments) {
    const PaneKind& kind = PaneNamed(*arguments.Text("PANE"));
    host.ClosePane();
    PrintForm(host.ShowPane(kind).Form(), host.GetSettings().csv);
}

}  // namespace

Command ShowCommand() {
    return {"show",
            "Show a pane of the Payroll Centre",
            {{"PANE", Parameter::Kind::Required, PaneNames()}},
            RunShow};
}

}  // namespace velhost
