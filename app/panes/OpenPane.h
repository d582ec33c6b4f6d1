#pragma once

#include "app/panes/PaneKind.h"

#include <standin/forms/SubFormWindow.h>

namespace velhost {

/// A pane in a window of its own, taken through its life as the host does it.
class OpenPane {
public:
    /// Creates the pane and lays it out. Throws Failure when the pane closes its window instead.
    explicit OpenPane(PaneKind kind);

    const std::string& Name() const { return m_kind.name; }

    OpenPane& Show();
    /// Only for a pane that has a status.
    PayrollCenter::Status UpdateStatus() { return m_kind.updateStatus(*m_pane); }

    standin::FormDriver Form() const { return m_window.Form(); }
    /// How often the pane has told its tab to look at its status again.
    int Announcements() const { return m_window.Announcements(); }

    template <class Pane>
    Pane& As() const {
        return dynamic_cast<Pane&>(*m_pane);
    }

private:
    struct Closer {
        standin::SubFormWindow* window;
        void operator()(DashboardClientPane* pane) const;
    };

    PaneKind m_kind;
    standin::SubFormWindow m_window;
    std::unique_ptr<DashboardClientPane, Closer> m_pane;
};

}  // namespace velhost
