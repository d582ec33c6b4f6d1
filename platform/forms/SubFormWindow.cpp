#include "forms/FormParts.h"

#include <standin/forms/SubFormWindow.h>

namespace standin {
namespace {

constexpr FormObjId kOnlyTab = 1;

FormParam CountAnnouncement(SubTabTag* tabs, SubTabMsgType message, FormObjId tabId, FormParam /*first*/,
                            FormParam /*second*/) {
    if (message == SubTabMsgType::Activated && tabId == kOnlyTab) ++*static_cast<int*>(tabs->dataHandle);
    return 0;
}

}  // namespace

struct SubFormWindow::Parts {
    FormWinTag window;
    SubFormTag subForm{window, nullptr, nullptr};
    int announcements = 0;
    SubTabTag tabs{.procedure = CountAnnouncement, .dataHandle = &announcements, .activeId = kOnlyTab};
};

SubFormWindow::SubFormWindow() : m_parts(std::make_unique<Parts>()) {}

SubFormWindow::~SubFormWindow() { Close(); }

void SubFormWindow::Open(SubFormProcPtr procedure, void* refCon, const std::string& tab) {
    SubFormTag& subForm = m_parts->subForm;
    subForm.procedure = procedure;
    subForm.refCon = refCon;
    subForm.AskForLayout();
    subForm.form.Send(FormEvent::AddNotification);
    if (!tab.empty()) return Form().SelectTab(tab);
    if (SubTabTag* tabs = subForm.form.Tabs()) tabs->ActivateStartTab();
}

void SubFormWindow::Close() {
    m_parts->subForm.form.Send(FormEvent::RemoveNotification);
    m_parts->window.isSilent = true;
    FormWinClose(&m_parts->window);
}

FormDriver SubFormWindow::Form() const { return FormDriver(m_parts->subForm.form); }

SubTabTag* SubFormWindow::TabHandle() const { return &m_parts->tabs; }

int SubFormWindow::Announcements() const { return m_parts->announcements; }

}  // namespace standin
