#pragma once

#include <velquin/base/TString.h>

#include <bit>

/// The objects of one form, and which of them has the focus.
struct FormMgrTag;
struct FormObjTag;
/// A window with a form in it.
struct FormWinTag;
/// A form within another: a pane, or the page of a tab.
struct SubFormTag;
/// A set of tabs.
struct SubTabTag;

using FormObjId = std::int16_t;
/// The id of a form, list or menu among a module's resources.
using LayoutId = std::int16_t;
/// A number or an address, as the event has it.
using FormParam = std::int64_t;

template <class Pointee>
FormParam ToFormParam(Pointee* address) {
    return std::bit_cast<FormParam>(address);
}

template <class Pointee>
Pointee* FromFormParam(FormParam parameter) {
    return std::bit_cast<Pointee*>(parameter);
}

/// What a form's procedure is told. It answers 0 unless the event says otherwise.
enum class FormEvent : std::int16_t {
    /// A window has been laid out. Any answer but 0 keeps it from opening.
    Init = 0,
    /// A window is about to close. Answer whether it holds anything to save.
    CloseCheck = 2,
    /// Answer with PackClickResult.
    ObjClick = 13,
    /// OK was clicked in a window with something to save. Answer whether it may close.
    Save = 14,
    /// A list's selection or a field's value has changed.
    ValueChanged = 15,
    /// First: a ListItemRequest of a list box.
    GetItemText = 17,
    /// Answer the number of rows of a list or list box.
    GetItemCount = 18,
    /// First: a ListObjDrawTag.
    DrawItem = 20,
    /// A window has closed.
    Closed = 29,
    Focus = 43,
    /// First: a SetMenuStateTag.
    SetMenuState = 45,
    /// First: the item's id. Answer whether the command was carried out.
    MenuCommand = 46,
    Opened = 54,
    /// A window with something to save was cancelled. Any answer but 0 keeps it open.
    QueryClose = 58,
    /// First: the row. Answer the id of the button that the double click stands for, or 0.
    DoubleClick = 59,
    /// The user has turned away from a window that is not modal.
    Deactivated = 64,
    /// A sub-form is to lay itself out. First: its SubFormTag.
    GetOffsets = 79,
    /// First: the row. Second: a CellClickInfo.
    CellClick = 87,
    /// Answer a new MenuInfo, which the host shows and deletes, or 0.
    ContextMenu = 102,
    AddNotification = 104,
    RemoveNotification = 105,
    /// Another user may have changed the company.
    MultiUserRefresh = 108,
    /// First: the column's id.
    HeaderClick = 117,
    /// The page of a tab is being shown, or shown afresh.
    RefreshPage = 148,
    /// First: a ToolTipInfoTag.
    HelpText = 155,
    /// First: a list's former number of rows. Second: the present one.
    ElementsCountChanged = 164,
};

using SubFormProcPtr = FormParam (*)(FormMgrTag* form, FormEvent event, FormObjTag* object, FormObjId id,
                                     FormParam first, FormParam second);
using FormWinProcPtr = FormParam (*)(FormWinTag* window, FormEvent event, FormObjTag* object, FormObjId id,
                                     FormParam first, FormParam second);

enum class FormClickReturnType : std::int16_t {
    /// The host does what the object does by itself: OK closes the window, a link runs its command.
    Default = 0,
    /// The host does nothing more.
    Handled = -1,
    CloseWindow = -2,
};

/// The answer to FormEvent::ObjClick.
constexpr FormParam PackClickResult(FormClickReturnType result, std::int16_t extra = 0) {
    return static_cast<std::int32_t>(std::uint32_t{static_cast<std::uint16_t>(extra)} << 16 |
                                     static_cast<std::uint16_t>(result));
}

struct ToolTipInfoTag {
    Util::TString text;
    std::int32_t width = 0;
};

/// Takes the text of a list box's item.
struct Bucket {
    Util::TString text;
};

inline void Bucket_AppendObject(Bucket* bucket, const Util::TString& text) { bucket->text += text; }

struct ListItemRequest {
    std::int32_t index;
    Bucket* bucket;
};
