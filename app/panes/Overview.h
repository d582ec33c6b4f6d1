#pragma once

#include "app/Host.h"
#include "app/panes/PaneKind.h"

namespace velhost {

/// The Payroll Centre at a glance: the subscription, what needs attention, and the main list, whose pane
/// stays on show.
void PrintOverview(Host& host, const std::vector<PaneKind>& panes);

}  // namespace velhost
