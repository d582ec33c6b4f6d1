#include "app/panes/OpenPane.h"

#include "app/Errors.h"

namespace velhost {

OpenPane::OpenPane(PaneKind kind)
    : m_kind(std::move(kind)), m_pane(m_kind.create(m_window.TabHandle()), Closer{&m_window}) {
    m_window.Open(m_pane->GetSubFormProc(), m_pane.get(), m_kind.tab);
    if (!Form().IsOpen()) throw Failure("the " + Name() + " pane could not be opened; the log says why");
}

OpenPane& OpenPane::Show() {
    m_pane->Show();
    return *this;
}

void OpenPane::Closer::operator()(DashboardClientPane* pane) const {
    window->Close();
    pane->OnDestroy();
}

}  // namespace velhost
