#pragma once

// The objects of a form, by their ids. Those on the pages of the form's tabs count as its own.
// A form that is null or no more is reported as an assertion, and nothing happens.

#include <velquin/forms/FormObj.h>

/// Null when the form has no such object.
FormObjTag* FormMgrGetObjHandle(FormMgrTag* form, FormObjId id);

void FormMgrShowObj(FormMgrTag* form, FormObjId id, bool show = true);
inline void FormMgrHideObj(FormMgrTag* form, FormObjId id) { FormMgrShowObj(form, id, false); }
bool FormMgrIsObjVisible(FormMgrTag* form, FormObjId id);

void FormMgrEnableObj(FormMgrTag* form, FormObjId id, bool enable = true);
inline void FormMgrDisableObj(FormMgrTag* form, FormObjId id) { FormMgrEnableObj(form, id, false); }

void FormMgrSetObjTitle(FormMgrTag* form, FormObjId id, const Util::TString& title);
void FormMgrSetObjColor(FormMgrTag* form, FormObjId id, FormColors colors);
RECT FormMgrGetObjRect(FormMgrTag* form, FormObjId id);

/// Has an object drawn afresh. An id that names no object, such as the layout's, stands for them all.
void FormMgrRefreshObj(FormMgrTag* form, FormObjId id);

/// Gives an object the focus.
void FormMgrSelectObj(FormMgrTag* form, FormObjId id);
/// The object with the focus, or 0.
FormObjId FormMgrGetCurrentObj(FormMgrTag* form);

HWND FormMgrGetWindow(FormMgrTag* form);
/// The sub-form that the form belongs to; null for a window's own form.
SubFormTag* FormMgrGetRefCon(FormMgrTag* form);
