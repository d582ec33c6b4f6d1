#include "base/ProcessWide.h"
#include "forms/driver/Reach.h"

#include <algorithm>
#include <set>

struct MenuTag {
    standin::MenuLayout items;
};

namespace {

struct RemovedItems : std::set<MenuCommandId> {};

}  // namespace

void GlueEnableMenuItem(MenuTag* menu, MenuCommandId item, bool enable) {
    if (!menu) return;
    for (standin::MenuItemLayout& each : menu->items)
        if (each.item.id == item) each.item.enabled = enable;
}

void MenuRemoveItem(MenuCommandId item) { standin::ProcessWide<RemovedItems>().insert(item); }

namespace standin {
namespace {

/// An item of an open menu, and the form that hears of its choice.
struct Offer : MenuItemLayout {
    FormMgrTag* form;
};

std::vector<Offer> Open(FormMgrTag& form, const MenuLayout& layout, FormObjId id, const MenuInfo* context) {
    MenuTag menu{layout};
    SetMenuStateTag state{&menu, id, context};
    form.Send(FormEvent::SetMenuState, ToFormParam(&state));
    std::vector<Offer> offers;
    for (const MenuItemLayout& each : menu.items)
        if (!ProcessWide<RemovedItems>().contains(each.item.id)) offers.push_back({each, &form});
    return offers;
}

std::vector<Offer> OpenMenuObject(const FormObjTag& menu) {
    return Open(*menu.form, menu.layout->menu, menu.look.id, nullptr);
}

std::vector<Offer> OpenContextMenu(const FormMgrTag& form) {
    const std::vector<ObjectPtr> lists = VisibleObjects(form, {ObjectKind::List});
    if (lists.empty()) return {};
    FormObjTag& list = *lists.front();
    const std::unique_ptr<MenuInfo> info(FromFormParam<MenuInfo>(list.Send(FormEvent::ContextMenu)));
    const MenuLayout* layout = info ? FindMenuLayout(info->module, info->id) : nullptr;
    return layout ? Open(*list.form, *layout, info->id, info.get()) : std::vector<Offer>();
}

std::vector<Offer> OpenAll(const FormMgrTag& form) {
    std::vector<Offer> offers = OpenContextMenu(form);
    for (const ObjectPtr& menu : VisibleObjects(form, {ObjectKind::Menu}))
        if (menu->look.enabled) std::ranges::copy(OpenMenuObject(*menu), std::back_inserter(offers));
    return offers;
}

std::vector<DrawnMenuItem> Draw(const std::vector<Offer>& offers) {
    std::vector<DrawnMenuItem> items;
    items.reserve(offers.size());
    for (const Offer& offer : offers) items.push_back(offer.item);
    return items;
}

bool Take(const Offer& offer) {
    if (!offer.item.enabled) throw Impossible("'" + offer.item.text + "' is not available now");
    return offer.form->Send(FormEvent::MenuCommand, offer.item.id) != 0 || offer.action.Run();
}

}  // namespace

std::vector<DrawnMenuItem> FormDriver::Menu(FormObjId id) const {
    return Draw(OpenMenuObject(*Usable(ObjectWithId(*m_form, id))));
}

std::vector<DrawnMenuItem> FormDriver::ContextMenu() const { return Draw(OpenContextMenu(*m_form)); }

bool FormDriver::ChooseMenuItem(MenuCommandId id) const {
    for (const Offer& offer : OpenAll(*m_form))
        if (offer.item.id == id) return Take(offer);
    throw Impossible("there is no menu item " + std::to_string(id));
}

bool FormDriver::ChooseMenuItem(const std::string& name) const {
    const std::vector<Offer> offers = OpenAll(*m_form);
    const auto captions = Captions(offers, [](const Offer& offer) { return offer.item.text; });
    return Take(offers[PositionNamed(captions, name, "menu item")]);
}

}  // namespace standin
