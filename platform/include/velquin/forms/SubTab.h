#pragma once

#include <velquin/forms/FormEvent.h>

/// What a tab set's procedure is told. A page is made when its tab is first shown.
enum class SubTabMsgType : std::int16_t {
    /// First: the address of a SubFormProcPtr, for the page's procedure. Answer whether there is one.
    GetSubFormProc = 0,
    /// Answer the position of the tab to show first.
    GetStartTab = 2,
    /// The page has been laid out. First: its SubFormTag.
    InitSubForm = 4,
    /// The tab is shown, or has news. First: its SubFormTag, or 0.
    Activated = 5,
};

using SubTabProcPtr = FormParam (*)(SubTabTag* tabs, SubTabMsgType message, FormObjId tabId, FormParam first,
                                    FormParam second);

/// Null unless the object is a tab set.
SubTabTag* FOSubTabGetSubTabHandle(FormObjTag* object);
SubTabTag* FOSubTabGetSubTabSetHandle(FormMgrTag* form, FormObjId id);

// A null tab set is passed over, and answers null or 0.
void* FOSubGetDataHandle(const SubTabTag* tabs);
FormObjId FOSubTabGetActiveTab(const SubTabTag* tabs);
void FOSubTabRemoveTab(SubTabTag* tabs, FormObjId tabId);
/// Sends SubTabMsgType::Activated for the active tab, so that the set's owner looks at it again.
void FOSubTabAnnounceActiveTab(SubTabTag* tabs);
