#pragma once

#include <velquin/forms/FormMgr.h>
#include <velquin/forms/LayoutOptions.h>

/// The two buttons that close a window by themselves.
inline constexpr FormObjId kOkButton = 51;
inline constexpr FormObjId kCancelButton = 52;

struct FormWinOptions {
    void* refCon = nullptr;
    bool modal = true;
    LayoutOptions layout;
};

/// Opens a window and returns when the user has done with it. Answers the object that closed it:
/// kCancelButton when it was just left, or could not be opened. The window's handles end with it.
FormObjId FormWinCreate(HINSTANCE module, LayoutId layout, FormWinProcPtr procedure,
                        const FormWinOptions& options = {});

/// The window goes once the event in hand has been answered.
void FormWinClose(FormWinTag* window);
inline void DelayedFormWinClose(FormWinTag* window) { FormWinClose(window); }
void FormWinCenterWindow(FormWinTag* window);

void* FormWinGetRefCon(const FormWinTag* window);
FormMgrTag* FormWinGetFormMgr(FormWinTag* window);
FormWinTag* FormWinHandleFromWindow(HWND window);

inline FormObjTag* FormWinGetObjHandle(FormWinTag* window, FormObjId id) {
    return FormMgrGetObjHandle(FormWinGetFormMgr(window), id);
}
inline void FormWinEnableObj(FormWinTag* window, FormObjId id, bool enable = true) {
    FormMgrEnableObj(FormWinGetFormMgr(window), id, enable);
}
inline void FormWinDisableObj(FormWinTag* window, FormObjId id) { FormWinEnableObj(window, id, false); }
