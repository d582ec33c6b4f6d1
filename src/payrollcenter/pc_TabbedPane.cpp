#include <tamsel/payrollcenter/PayrollCenterList.h>
#include <tamsel/payrollcenter/TabbedPane.h>

FormParam TabbedPane::SubTabProc(SubTabTag* tabs, SubTabMsgType message, FormObjId /*tabId*/, FormParam first,
                                 FormParam /*second*/) {
    if (!FOSubGetDataHandle(tabs) || message != SubTabMsgType::GetSubFormProc) return 0;
    *FromFormParam<SubFormProcPtr>(first) = PageProc;
    return 1;
}

FormParam TabbedPane::PageProc(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                               FormParam first, FormParam second) {
    auto* pane = static_cast<TabbedPane*>(SubFormGetRefConFromFormMgr(form));
    if (!pane) return 0;
    for (const Page& page : pane->GetPages())
        if (page.tabId == SubFormGetTabId(FormMgrGetRefCon(form)))
            return pane->OnPageEvent(page, {form, event, object, id, first, second});
    return 0;
}

FormParam TabbedPane::OnPageEvent(const Page& page, const FormMessage& message) {
    switch (message.event) {
        case FormEvent::GetOffsets: {
            const bool laidOut =
                SubFormSetOffsets(FromFormParam<SubFormTag>(message.first), GetVelPInstance(), page.layout);
            page.list->Initialize(message.form);
            return !laidOut;
        }
        case FormEvent::RefreshPage: OnRefreshPage(page.tabId); return 0;
        default: return page.list->HandleFormMessage(message);
    }
}

FormParam TabbedPane::OnHeaderClick(const FormMessage& message) {
    for (const Page& page : GetPages())
        if (page.list->GetObjectId() == message.id) page.list->OnHeaderClick(message);
    return 1;
}

FormParam TabbedPane::LayOutTabs(LayoutId layout) {
    return LayOut(layout, {.subTabProc = SubTabProc, .subTabData = this});
}

void TabbedPane::RemoveTab(FormObjId tabSet, FormObjId tabId) {
    FOSubTabRemoveTab(FOSubTabGetSubTabSetHandle(m_hFormMgr, tabSet), tabId);
}
