#include "forms/FormParts.h"

FormParam SubTabTag::Send(SubTabMsgType message, FormObjId tabId, FormParam first) {
    return procedure ? procedure(this, message, tabId, first, 0) : 0;
}

void SubTabTag::Activate(Tab& tab) {
    activeId = tab.id;
    if (!tab.page) {
        SubFormProcPtr pageProcedure = nullptr;
        if (!Send(SubTabMsgType::GetSubFormProc, tab.id, ToFormParam(&pageProcedure))) return;
        tab.page = std::make_unique<SubFormTag>(object->form->window, pageProcedure, dataHandle, object);
        tab.page->AskForLayout();
        Send(SubTabMsgType::InitSubForm, tab.id, ToFormParam(tab.page.get()));
    }
    Send(SubTabMsgType::Activated, tab.id, ToFormParam(tab.page.get()));
    tab.page->form.Send(FormEvent::RefreshPage);
}

void SubTabTag::ActivateStartTab() {
    const auto position = static_cast<std::size_t>(Send(SubTabMsgType::GetStartTab, 0));
    if (!tabs.empty()) Activate(tabs[position < tabs.size() ? position : 0]);
}

SubFormTag* SubTabTag::ActivePage() const {
    for (const Tab& tab : tabs)
        if (tab.id == activeId) return tab.page.get();
    return nullptr;
}

SubTabTag* FOSubTabGetSubTabHandle(FormObjTag* object) { return object ? object->tabs.get() : nullptr; }

SubTabTag* FOSubTabGetSubTabSetHandle(FormMgrTag* form, FormObjId id) {
    return FOSubTabGetSubTabHandle(FormMgrGetObjHandle(form, id));
}

void* FOSubGetDataHandle(const SubTabTag* tabs) { return tabs ? tabs->dataHandle : nullptr; }

FormObjId FOSubTabGetActiveTab(const SubTabTag* tabs) { return tabs ? tabs->activeId : FormObjId{0}; }

void FOSubTabRemoveTab(SubTabTag* tabs, FormObjId tabId) {
    if (!tabs) return;
    std::erase_if(tabs->tabs, [tabId](const SubTabTag::Tab& tab) { return tab.id == tabId; });
    if (tabs->activeId == tabId) tabs->ActivateStartTab();
}

void FOSubTabAnnounceActiveTab(SubTabTag* tabs) {
    if (tabs) tabs->Send(SubTabMsgType::Activated, tabs->activeId);
}
