#include "base/ProcessWide.h"
#include "forms/FormParts.h"

#include <standin/forms/FormScript.h>
#include <velquin/forms/Windows.h>

#include <algorithm>

namespace {

/// Where a window's corner lies when it is in the middle of the screen.
constexpr POINT kCenteredOrigin{440, 250};

/// Oldest first.
using OpenWindows = std::vector<FormWinTag*>;

/// Counts a window as open for as long as it lives.
class OpenWindow {
public:
    explicit OpenWindow(FormWinTag& window) : m_window(&window) {
        standin::ProcessWide<OpenWindows>().push_back(m_window);
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;
    ~OpenWindow() { std::erase(standin::ProcessWide<OpenWindows>(), m_window); }

private:
    FormWinTag* m_window;
};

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
    const OpenWindow open(window);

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

void WaitForWindowsToClose() {}

FormWinTag* WMFrontChildWindow() {
    const OpenWindows& windows = standin::ProcessWide<OpenWindows>();
    const auto front =
        std::find_if(windows.rbegin(), windows.rend(), [](FormWinTag* window) { return !window->result; });
    return front == windows.rend() ? nullptr : *front;
}

bool CloseAllWindows() {
    for (FormWinTag* window : standin::ProcessWide<OpenWindows>())
        if (!window->result) window->AskToClose(kCancelButton);
    return !WMFrontChildWindow();
}
