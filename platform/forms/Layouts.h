#pragma once

#include <standin/forms/Drawn.h>
#include <velquin/forms/TabList.h>

namespace standin {

/// What the host does by itself when a link, a button or a menu item is chosen.
struct LayoutAction {
    /// A command's URL.
    std::string command;
    /// A window that is none of the library's business.
    std::string opens;

    /// False when there is nothing to do.
    bool Run() const;
};

struct MenuItemLayout {
    DrawnMenuItem item;
    LayoutAction action;
};

using MenuLayout = std::vector<MenuItemLayout>;

struct ObjectLayout {
    DrawnObject look;
    std::size_t colorGroup;
    LayoutAction action;
    MenuLayout menu;
    std::vector<DrawnTab> tabs;
    /// The string list that a choice offers, from entry 0.
    std::int16_t choices;
};

struct FormLayout {
    std::string title;
    std::vector<ObjectLayout> objects;
};

// Null, and reported, when the module has no such resource.
const FormLayout* FindFormLayout(HINSTANCE module, LayoutId id);
const std::vector<TabListColumn>* FindListLayout(HINSTANCE module, LayoutId id);
const MenuLayout* FindMenuLayout(HINSTANCE module, LayoutId id);

void ReportMissingResource(const char* kind, int id);

}  // namespace standin
