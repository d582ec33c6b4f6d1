#include "app/panes/Panes.h"

#include "app/Errors.h"

namespace velhost {

const std::vector<PaneKind>& AllPanes() {
    static const std::vector<PaneKind> kPanes = {
        // The payroll service

        // Employees

        // Liabilities

        // Forms
    };
    return kPanes;
}

std::string PaneNames() {
    std::string names;
    for (const PaneKind& pane : AllPanes()) names += (names.empty() ? "" : ", ") + pane.name;
    return names;
}

const PaneKind& PaneNamed(const std::string& name) {
    for (const PaneKind& pane : AllPanes())
        if (pane.name == name) return pane;
    throw UsageError("there is no pane '" + name + "'; the panes are " + PaneNames());
}

}  // namespace velhost
