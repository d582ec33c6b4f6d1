#pragma once

#include <velquin/forms/FormEvent.h>

/// A menu that is being opened. Its items start as its resource has them.
struct MenuTag;
using MenuCommandId = std::int32_t;

/// Names the resource of a context menu.
struct MenuInfo {
    MenuInfo(LayoutId id, HINSTANCE module) : id(id), module(module) {}

    LayoutId id;
    HINSTANCE module;
};

struct SetMenuStateTag {
    MenuTag* menu;
    /// The menu's object, or a context menu's resource.
    FormObjId menuId;
    /// Null unless it is a context menu.
    const MenuInfo* contextMenu;
};

void GlueEnableMenuItem(MenuTag* menu, MenuCommandId item, bool enable = true);

/// Takes an item out of every menu, for as long as the application runs.
void MenuRemoveItem(MenuCommandId item);
