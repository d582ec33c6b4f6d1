#pragma once

#include <velquin/forms/FormMgr.h>
#include <velquin/forms/LayoutOptions.h>

/// Fills a sub-form with the objects of a layout, in place of those it had. False without a sub-form, and
/// for a layout that is missing.
bool SubFormSetOffsets(SubFormTag* subForm, HINSTANCE module, LayoutId layout,
                       const LayoutOptions& options = {});
/// Gives a sub-form a procedure, and has that lay it out again.
void SubFormUpdate(SubFormTag* subForm, SubFormProcPtr procedure);

/// The reference value that the form's sub-form was created with.
void* SubFormGetRefConFromFormMgr(FormMgrTag* form);
FormWinTag* SubFormGetParentFormWinHandle(const SubFormTag* subForm);
/// The tab set that holds a page; null for any other sub-form.
FormObjTag* SubFormGetParentObjHandle(const SubFormTag* subForm);
/// The tab of a page; 0 for any other sub-form.
FormObjId SubFormGetTabId(const SubFormTag* subForm);
