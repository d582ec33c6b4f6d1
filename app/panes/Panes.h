#pragma once

#include "app/panes/PaneKind.h"

namespace velhost {

/// In the order of the Payroll Centre.
const std::vector<PaneKind>& AllPanes();

/// The panes' names, with commas between them.
std::string PaneNames();

/// Throws UsageError.
const PaneKind& PaneNamed(const std::string& name);

}  // namespace velhost
