#include "forms/FormParts.h"

#include <standin/forms/FormScript.h>

namespace {

/// Where a window's corner lies when it is in the middle of the screen.
constexpr POINT kCenteredOrigin{440, 250};

}  // namespace

void FormWinTag::AskToClose(FormObjId button) {
    const bool hasChanges = form.Send(FormEvent::CloseCheck) != 0;
    const bool mayClose = !hasChanges || (button == kOkButton ? form.Send(FormEvent::Save) != 0
                                                              : form.Send(FormEvent::QueryClose) == 0);
    if (mayClose) result = button;
}

FormObjId FormWinCreate(HINSTANCE module, LayoutId layout, FormWinProcPtr procedure,
                        const FormWinOptions& options) {
    FormWinTag window;
    window.procedure = procedure;
    window.refCon = options.refCon;
    if (!window.form.LayOut(module, layout, options.layout) || window.form.Send(FormEvent::Init) != 0)
        return kCancelButton;
    if (SubTabTag* tabs = window.form.Tabs()) tabs->ActivateStartTab();
    window.form.Send(FormEvent::Opened);

    if (!window.result) standin::FormScript::Present(standin::FormDriver(window.form));
    if (!window.result && !options.modal) window.form.Send(FormEvent::Deactivated);
    window.form.Send(FormEvent::Closed);
    return window.result.value_or(kCancelButton);
}

void FormWinClose(FormWinTag* window) {
    if (window && !window->result) window->result = kCancelButton;
}

void FormWinCenterWindow(FormWinTag* window) {
    if (window) window->origin = kCenteredOrigin;
}

void* FormWinGetRefCon(const FormWinTag* window) { return window ? window->refCon : nullptr; }

FormMgrTag* FormWinGetFormMgr(FormWinTag* window) { return window ? &window->form : nullptr; }

FormWinTag* FormWinHandleFromWindow(HWND window) { return static_cast<FormWinTag*>(window); }

bool ClientToScreen(HWND window, POINT* point) {
    if (window) *point = {point->x + window->origin.x, point->y + window->origin.y};
    return window != nullptr;
}
