/*
 * Gives the dashboard panes their common plumbing. The static form procedure finds the pane behind
 * a form and passes the event to OnFormEvent, which calls the matching virtual method or hands the
 * event to the pane's list. The rest is shared help with layout, date subscription, library
 * lifetime and screen positions. GetOffsets has to come first, because it gives the pane the form
 * that most helpers use.
 */
#include <tamsel/frame/PayrollCenterList.h>
#include <tamsel/payrollcenter/CPayrollDates.h>
#include <tamsel/payrollcenter/DashboardClientPane.h>

namespace {

constexpr std::int32_t kTipMargin = 2;

}  // namespace

// Ends the subscription made by SubscribeToSystemDate, so that CPayrollDates does not keep a
// pointer to a dead pane.
DashboardClientPane::~DashboardClientPane() { CPayrollDates::RemoveViewSubscriber(this); }

FormParam DashboardClientPane::SubFormProc(FormMgrTag* form, FormEvent event, FormObjTag* object,
                                           FormObjId id, FormParam first, FormParam second) {
    auto* pane = static_cast<DashboardClientPane*>(SubFormGetRefConFromFormMgr(form));
    // A form with no pane attached answers 0.
    return pane ? pane->OnFormEvent({form, event, object, id, first, second}) : 0;
}

FormParam DashboardClientPane::SendFormMessage(FormEvent event, FormObjTag* object, FormObjId id,
                                               FormParam first, FormParam second) {
    return m_formProc ? m_formProc(m_hFormMgr, event, object, id, first, second) : 0;
}

FormParam DashboardClientPane::OnFormEvent(const FormMessage& message) {
    switch (message.event) {
        // The form is stored before the override runs, because OnGetOffsets already needs it for
        // the layout.
        case FormEvent::GetOffsets: m_hFormMgr = message.form; return OnGetOffsets(message);
        case FormEvent::ObjClick: {
            // The handler may fill this in; it travels back packed together with the click result.
            std::int16_t extra = 0;
            const FormClickReturnType result = OnObjClick(message.id, message.first, message.second, &extra);
            return PackClickResult(result, extra);
        }
        case FormEvent::DoubleClick: return OnDoubleClick(message.id);
        case FormEvent::HeaderClick: return OnHeaderClick(message);
        case FormEvent::MenuCommand: return OnDoMenuCommand(static_cast<std::uint16_t>(message.first));
        case FormEvent::SetMenuState: OnSetMenuState(FromFormParam<SetMenuStateTag>(message.first)); return 0;
        case FormEvent::AddNotification: OnAddNotification(); return 0;
        case FormEvent::RemoveNotification: OnRemoveNotification(); return 0;
        case FormEvent::MultiUserRefresh: OnMultiUserRefresh(); return 0;
        default: return GetList() ? GetList()->HandleFormMessage(message) : 0;
    }
}

void DashboardClientPane::OnSetMenuState(SetMenuStateTag* state) {
    if (state && GetList()) GetList()->SetMenuState(*state);
}

bool DashboardClientPane::OnDoMenuCommand(MenuCommandId command) {
    // The command applies to the selected row. Without a list the answer is false, which the form
    // sees as 0.
    return GetList() && GetList()->DoMenuCommand(command, GetList()->GetSelRow());
}

FormParam DashboardClientPane::OnHeaderClick(const FormMessage& message) {
    if (!GetList()) return 0;
    GetList()->OnHeaderClick(message);
    return 1;
}

FormParam DashboardClientPane::LayOut(LayoutId layout, const LayoutOptions& options) {
    // The result is inverted: a nonzero answer from SubFormSetOffsets becomes 0, and zero becomes
    // 1.
    return !SubFormSetOffsets(FormMgrGetRefCon(m_hFormMgr), GetVelPInstance(), layout, options);
}

void DashboardClientPane::SubscribeToSystemDate() {
    CPayrollDates::Create();
    CPayrollDates::AddViewSubscriber(this);
}

void DashboardClientPane::KeepModule(HMODULE module) {
    // FreeLibrary is the deleter, so replacing or dropping the handle releases the library.
    module ? m_hModule.reset(module, FreeLibrary) : m_hModule.reset();
}

bool DashboardClientPane::IsObjVisible(FormObjId id) const {
    return m_hFormMgr && FormMgrIsObjVisible(m_hFormMgr, id);
}

CRect DashboardClientPane::GetTipRect(FormObjId id) const {
    return m_hFormMgr ? GetTipRect(FormMgrGetObjRect(m_hFormMgr, id)) : CRect();
}

// Converts both corners from client to screen coordinates, then grows the rectangle by kTipMargin
// on each side: (100, 50, 180, 70) on screen becomes (98, 48, 182, 72). Without a form the result
// is empty.
CRect DashboardClientPane::GetTipRect(const RECT& onForm) const {
    if (!m_hFormMgr) return {};
    POINT topLeft{onForm.left, onForm.top};
    POINT bottomRight{onForm.right, onForm.bottom};
    for (POINT* corner : {&topLeft, &bottomRight}) ClientToScreen(FormMgrGetWindow(m_hFormMgr), corner);
    CRect onScreen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    InflateRect(&onScreen, kTipMargin, kTipMargin);
    return onScreen;
}
