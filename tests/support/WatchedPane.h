#pragma once

#include <tamsel/payrollcenter/DashboardClientPane.h>

#include <standin/forms/SubFormWindow.h>

#include <map>

/// A pane in a window, as the host shows it, whose procedure is watched on its way: the form manager that
/// it is given and what the pane answers are kept. A FormDriver sees neither. One at a time.
class WatchedPane {
public:
    explicit WatchedPane(DashboardClientPane& pane);
    WatchedPane(const WatchedPane&) = delete;
    WatchedPane& operator=(const WatchedPane&) = delete;
    ~WatchedPane();

    standin::FormDriver Form() const { return m_window.Form(); }
    /// The pane's own form: what the host hands its procedures.
    FormMgrTag* Handle() const { return m_form; }
    /// The pane's last answer to the event.
    FormParam AnswerTo(FormEvent event) const { return m_answers.at(event); }

private:
    static FormParam Procedure(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                               FormParam first, FormParam second);

    SubFormProcPtr m_paneProcedure;
    FormMgrTag* m_form = nullptr;
    std::map<FormEvent, FormParam> m_answers;
    standin::SubFormWindow m_window;
};
