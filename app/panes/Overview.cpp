#include "app/panes/Overview.h"

#include "app/Console.h"
#include "app/FormPrinter.h"
#include "app/panes/OpenPane.h"

#include <algorithm>

namespace velhost {
namespace {

std::string StatusLine(OpenPane& pane) {
    using enum PayrollCenter::Status;
    const PayrollCenter::Status status = pane.UpdateStatus();
    return pane.Form().Title() + ": " +
           (status == Overdue ? "OVERDUE"
            : status == Due   ? "due"
                              : "nothing pressing");
}

void PrintSummary(const PaneKind& kind) {
    if (kind.inOverview == InOverview::Status) {
        OpenPane pane(kind);
        PrintLine(StatusLine(pane));
    } else if (kind.inOverview == InOverview::Texts) {
        for (const std::string& line : TextLines(OpenPane(kind).Show().Form())) PrintConsoleLine(line);
    }
}

}  // namespace

void PrintOverview(Host& host, const std::vector<PaneKind>& panes) {
    host.OpenCompany();
    const bool csv = host.GetSettings().csv;
    // These go before the main pane comes: the pay-dates pane takes every subscription with it.
    if (!csv) std::ranges::for_each(panes, PrintSummary);

    const auto main = std::ranges::find(panes, InOverview::StatusAndList, &PaneKind::inOverview);
    if (main == panes.end()) return;
    OpenPane& pane = host.ShowPane(*main);
    if (!csv) PrintLine(StatusLine(pane) + "\n");
    PrintForm(pane.Form(), csv);
}

}  // namespace velhost
