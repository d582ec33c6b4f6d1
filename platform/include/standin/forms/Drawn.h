#pragma once

// What a person sees of a form. Texts are Windows-1252.

#include <velquin/forms/Drawing.h>
#include <velquin/forms/FormObj.h>
#include <velquin/forms/Menu.h>

#include <optional>
#include <string>
#include <vector>

namespace standin {

enum class ObjectKind { Text, Icon, Panel, Button, Link, Menu, List, ListBox, Choice, Account, Tabs };

struct DrawnCell {
    std::string text;
    FieldJustType justification = FieldJustType::Left;
    bool isLink = false;
    StatusIcon icon = StatusIcon::None;
    /// Nothing unless the cell has a check box.
    std::optional<bool> checked;
};

using DrawnRow = std::vector<DrawnCell>;

struct DrawnList {
    DrawnRow header;
    std::vector<DrawnRow> rows;
    std::int32_t selectedRow = kNoRow;
    SortIndicator sort;

    std::vector<std::string> ColumnTexts(int column) const;
    std::vector<std::string> RowTexts(int row) const;
};

struct DrawnMenuItem {
    MenuCommandId id;
    std::string text;
    bool enabled;
};

struct DrawnTab {
    FormObjId id;
    std::string title;
    bool active;
};

struct DrawnObject {
    FormObjId id;
    ObjectKind kind;
    /// What stands before a text or a field.
    std::string label;
    /// A caption, or a field's value.
    std::string text;
    bool visible;
    bool enabled;
    GlueFont font;
    FormColors colors;
};

}  // namespace standin
