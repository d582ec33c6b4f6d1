#pragma once

#include <velquin/forms/Look.h>
#include <velquin/forms/SubTab.h>

#include <variant>
#include <vector>

class FOBinderVoidStar;

/// Ties an object to data that outlives the form:
/// - a number follows the selected row of a list or list box (-1 for none), or is the entry of a choice;
/// - a text is what a text object shows;
/// - a binder reads and sets the value of an account field.
struct FieldBinding {
    FormObjId id;
    std::variant<std::int32_t*, const Util::TString*, FOBinderVoidStar*> data;
};

struct LayoutOptions {
    /// By the colour groups that the layout puts its objects in.
    std::vector<FormColors> colors = {GetDefaultFormColours()};
    std::vector<FieldBinding> bindings;
    /// Serves the layout's tab set.
    SubTabProcPtr subTabProc = nullptr;
    /// The tab set's data handle, and the reference value of its pages.
    void* subTabData = nullptr;
};
