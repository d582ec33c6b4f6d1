/*
 * Puts itself between a window and a pane's procedure, and notes the form and the answers that
 * pass. The window takes a plain function, so s_watched leads it to the object.
 */
#include "support/WatchedPane.h"

namespace {

WatchedPane* s_watched = nullptr;

}  // namespace

WatchedPane::WatchedPane(DashboardClientPane& pane) : m_paneProcedure(pane.GetSubFormProc()) {
    // Set before Open, so that events during opening are already watched.
    s_watched = this;
    m_window.Open(Procedure, &pane);
}

WatchedPane::~WatchedPane() {
    m_window.Close();
    s_watched = nullptr;
}

FormParam WatchedPane::Procedure(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                                 FormParam first, FormParam second) {
    if (!s_watched) return 0;
    s_watched->m_form = form;
    const FormParam answer = s_watched->m_paneProcedure(form, event, object, id, first, second);
    s_watched->m_answers[event] = answer;
    return answer;
}
