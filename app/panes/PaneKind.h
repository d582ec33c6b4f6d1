#pragma once

#include <tamsel/frame/PaneStatus.h>
#include <tamsel/payrollcenter/DashboardClientPane.h>

#include <functional>
#include <string>

namespace velhost {

/// What the Payroll Centre's overview shows of a pane.
enum class InOverview { Nothing, Texts, Status, StatusAndList };

/// A pane, or one tab of a pane, that velhost can show.
struct PaneKind {
    std::string name;
    InOverview inOverview = InOverview::Nothing;
    /// The tab to show, when it is not the pane's own choice.
    std::string tab = {};
    /// Answers a new pane that reports to the tab set.
    std::function<DashboardClientPane*(SubTabTag*)> create = {};
    /// Not set for a pane that has no status.
    std::function<PayrollCenter::Status(DashboardClientPane&)> updateStatus = {};
};

/// Completes a kind for a class of pane. `prepare` is for what the host tells the pane before its layout.
template <class Pane>
PaneKind PaneOf(PaneKind kind, std::function<void(Pane&)> prepare = {}) {
    constexpr bool kHasStatus = requires(Pane& pane) { pane.UpdateStatus(); };
    kind.create = [prepare]([[maybe_unused]] SubTabTag* tabs) {
        auto pane = std::make_unique<Pane>();
        if constexpr (kHasStatus) pane->SetSubTabHandle(tabs);
        if (prepare) prepare(*pane);
        return pane.release();
    };
    if constexpr (kHasStatus)
        kind.updateStatus = [](DashboardClientPane& pane) {
            static_cast<Pane&>(pane).UpdateStatus();
            return static_cast<Pane&>(pane).GetStatus();
        };
    return kind;
}

}  // namespace velhost
