/*
 * Routes the callbacks of a tab set and of its pages to the TabbedPane object behind them.
 * LayOutTabs hands the tab set a raw pointer to the pane, which SubTabProc reads back for tab
 * messages; PageProc takes the pane from the form manager's reference value and finds the page by
 * its tab ID. Page events then go to the page's list, except for layout and refresh. The pane must
 * outlive its tabs, since the callbacks use the stored pointer as it is.
 */
#include <tamsel/frame/PayrollCenterList.h>
#include <tamsel/payrollcenter/TabbedPane.h>

FormParam TabbedPane::SubTabProc(SubTabTag* tabs, SubTabMsgType message, FormObjId tabId, FormParam first,
                                 FormParam /*second*/) {
    auto* pane = static_cast<TabbedPane*>(FOSubGetDataHandle(tabs));
    if (!pane) return 0;
    using enum SubTabMsgType;
    switch (message) {
        case GetSubFormProc: return pane->OnGetSubFormProc(tabs, tabId, FromFormParam<SubFormProcPtr>(first));
        case GetStartTab: return pane->OnGetStartTab(tabs);
        case InitSubForm: return pane->OnInitSubForm(tabs, tabId, FromFormParam<SubFormTag>(first));
        case Activated: pane->OnSubFormActivated(tabs, tabId, FromFormParam<SubFormTag>(first)); break;
    }
    return 0;
}

// A page's own procedure replaces PageProc, which stays the answer for a tab ID that no page has.
bool TabbedPane::OnGetSubFormProc(SubTabTag* /*tabs*/, FormObjId tabId, SubFormProcPtr* procedure) {
    *procedure = PageProc;
    for (const Page& page : GetPages())
        if (page.tabId == tabId) *procedure = page.procedure;
    return true;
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
            // The list is initialised even when the offsets could not be set. The result is the
            // reverse of laidOut: 0 for success, 1 for failure.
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
