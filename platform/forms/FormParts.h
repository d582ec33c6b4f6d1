#pragma once

// What stands behind the form manager's handles.

#include "forms/Layouts.h"

#include <velquin/forms/FormWin.h>
#include <velquin/forms/SubForm.h>

class AccountFilter;

struct FormObjTag : std::enable_shared_from_this<FormObjTag> {
    FormMgrTag* form;
    HINSTANCE module;
    const standin::ObjectLayout* layout;
    standin::DrawnObject look;
    RECT rect;
    std::optional<FieldBinding> binding;

    /// The selected row of a list, or the entry of a choice.
    std::int32_t selection = kNoRow;
    SortIndicator sort;
    /// A list as it was last drawn.
    std::optional<standin::DrawnList> picture;
    std::unique_ptr<SubTabTag> tabs;
    std::vector<std::shared_ptr<const AccountFilter>> filters;

    template <class Data>
    Data* BoundTo() const {
        Data* const* data = binding ? std::get_if<Data*>(&binding->data) : nullptr;
        return data ? *data : nullptr;
    }

    FormParam Send(FormEvent event, FormParam first = 0, FormParam second = 0);
    /// Tells the form when that changes the selection.
    void Select(std::int32_t row);
};

struct FormMgrTag {
    FormMgrTag(FormWinTag& window, SubFormTag* subForm);
    FormMgrTag(const FormMgrTag&) = delete;
    FormMgrTag& operator=(const FormMgrTag&) = delete;
    ~FormMgrTag();

    FormWinTag& window;
    SubFormTag* subForm;
    std::string title;
    /// Shared, since an object's event may lay the form out anew.
    std::vector<std::shared_ptr<FormObjTag>> objects;
    FormObjId focus = 0;

    bool LayOut(HINSTANCE module, LayoutId id, const LayoutOptions& options);
    FormParam Send(FormEvent event, FormParam first = 0, FormParam second = 0, FormObjTag* object = nullptr);

    /// Null when the form has no tab set.
    SubTabTag* Tabs() const;
    /// Its own objects, then those of the pages that have been made.
    std::vector<FormObjTag*> AllObjects() const;
};

struct HostWindow {
    /// Of its client area, on the screen.
    POINT origin{40, 80};
};

struct FormWinTag : HostWindow {
    FormWinProcPtr procedure = nullptr;
    void* refCon = nullptr;
    FormMgrTag form{*this, nullptr};
    /// The object that closed it.
    std::optional<FormObjId> result;
    /// Its procedures hear nothing any more.
    bool isSilent = false;

    /// What OK and Cancel do. The window stays when its procedure objects.
    void AskToClose(FormObjId button);
};

struct SubFormTag {
    SubFormTag(FormWinTag& window, SubFormProcPtr procedure, void* refCon, FormObjTag* parent = nullptr)
        : procedure(procedure), refCon(refCon), parent(parent), form(window, this) {}

    SubFormProcPtr procedure;
    void* refCon;
    FormObjTag* parent;
    FormMgrTag form;

    void AskForLayout() { form.Send(FormEvent::GetOffsets, ToFormParam(this)); }
};

struct SubTabTag {
    struct Tab {
        FormObjId id;
        std::string title;
        std::unique_ptr<SubFormTag> page;
    };

    SubTabProcPtr procedure;
    void* dataHandle;
    FormObjTag* object;
    std::vector<Tab> tabs;
    FormObjId activeId = 0;

    FormParam Send(SubTabMsgType message, FormObjId tabId, FormParam first = 0);
    void Activate(Tab& tab);
    void ActivateStartTab();
    /// Null until a tab has been shown.
    SubFormTag* ActivePage() const;
};
