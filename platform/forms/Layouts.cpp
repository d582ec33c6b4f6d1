#include "forms/Layouts.h"

#include "base/EmbeddedFiles.h"
#include "base/ProcessWide.h"
#include "base/ResourceKeys.h"
#include "base/TomlReading.h"

#include <standin/forms/LayoutResources.h>
#include <standin/forms/User.h>
#include <velquin/forms/ExecuteCommand.h>

#include <toml++/toml.h>

#include <map>

namespace standin {
namespace {

constexpr Util::LogChannel kLog{"layouts", Util::LogLevel::Error, Util::LogEvent::General};
constexpr std::int16_t kUsualColumnWidth = 100;

ObjectKind KindNamed(std::string_view name) {
    using enum ObjectKind;
    static constexpr std::pair<std::string_view, ObjectKind> kKinds[] = {
        {"text", Text},     {"icon", Icon},       {"panel", Panel}, {"button", Button},
        {"link", Link},     {"menu", Menu},       {"list", List},   {"listbox", ListBox},
        {"choice", Choice}, {"account", Account}, {"tabs", Tabs},
    };
    for (const auto& [known, kind] : kKinds)
        if (known == name) return kind;
    throw std::logic_error("Unknown kind of form object " + std::string(name));
}

std::int16_t IdOf(const toml::table& entry) { return entry["id"].value<std::int16_t>().value(); }

LayoutAction ReadAction(const toml::table& entry) {
    return {TextAt(entry, "command"), TextAt(entry, "opens")};
}

MenuItemLayout ReadMenuItem(const toml::table& entry) {
    return {{IdOf(entry), TextAt(entry, "text"), entry["enabled"].value_or(false)}, ReadAction(entry)};
}

DrawnTab ReadTab(const toml::table& entry) { return {IdOf(entry), TextAt(entry, "text"), false}; }

ObjectLayout ReadObject(const toml::table& entry) {
    return {.look = {.id = IdOf(entry),
                     .kind = KindNamed(entry["kind"].value_or("text")),
                     .label = TextAt(entry, "label"),
                     .text = TextAt(entry, "text"),
                     .visible = entry["visible"].value_or(true),
                     .enabled = entry["enabled"].value_or(true)},
            .colorGroup = entry["colors"].value_or(std::size_t{0}),
            .action = ReadAction(entry),
            .menu = EachAt(entry, "items", ReadMenuItem),
            .tabs = EachAt(entry, "tabs", ReadTab),
            .choices = entry["choices"].value_or(std::int16_t{0})};
}

TabListColumn ReadColumn(const toml::table& entry) {
    return {.title = Util::TString(TextAt(entry, "title")),
            .width = entry["width"].value_or(kUsualColumnWidth),
            .justification = entry["right"].value_or(false) ? FieldJustType::Right : FieldJustType::Left,
            .isHyperlink = entry["link"].value_or(false)};
}

template <class Layout>
class Shelf {
public:
    explicit Shelf(const char* kind) : m_kind(kind) {}

    /// Takes the tables named [module.kind.id].
    template <class Read>
    void Add(const toml::table& modules, Read read) {
        for (const auto& [module, kinds] : modules) {
            const toml::table* entries = (*kinds.as_table())[m_kind].as_table();
            if (!entries) continue;
            for (const auto& [id, entry] : *entries) {
                const Key key(ResourceModuleNamed(module.str()), ResourceNumber(id.str()));
                if (!m_layouts.try_emplace(key, read(*entry.as_table())).second)
                    throw std::logic_error(m_kind + (" " + std::string(id.str())) + " is given twice");
            }
        }
    }

    const Layout* Find(HINSTANCE module, LayoutId id) const {
        const auto found = m_layouts.find({module, id});
        if (found != m_layouts.end()) return &found->second;
        ReportMissingResource(m_kind, id);
        return nullptr;
    }

private:
    using Key = std::pair<HINSTANCE, int>;

    const char* m_kind;
    std::map<Key, Layout> m_layouts;
};

struct Layouts {
    Layouts() {
        for (const EmbeddedFile& file : EmbeddedFiles())
            if (file.path.starts_with("resources/forms/")) Add(toml::parse(file.content, file.path));
    }

    void Add(const toml::table& modules) {
        forms.Add(modules, [](const toml::table& form) {
            return FormLayout{TextAt(form, "title"), EachAt(form, "objects", ReadObject)};
        });
        lists.Add(modules, [](const toml::table& list) { return EachAt(list, "columns", ReadColumn); });
        menus.Add(modules, [](const toml::table& menu) { return EachAt(menu, "items", ReadMenuItem); });
    }

    Shelf<FormLayout> forms{"form"};
    Shelf<std::vector<TabListColumn>> lists{"list"};
    Shelf<MenuLayout> menus{"menu"};
};

}  // namespace

bool LayoutAction::Run() const {
    if (!opens.empty()) TellHostWouldOpen(opens);
    if (!command.empty()) ExecuteCommand(CCommandAndArgs(command.c_str()));
    return !opens.empty() || !command.empty();
}

void AddLayouts(std::string_view toml) { ProcessWide<Layouts>().Add(toml::parse(toml)); }

const FormLayout* FindFormLayout(HINSTANCE module, LayoutId id) {
    return ProcessWide<Layouts>().forms.Find(module, id);
}

const std::vector<TabListColumn>* FindListLayout(HINSTANCE module, LayoutId id) {
    return ProcessWide<Layouts>().lists.Find(module, id);
}

const MenuLayout* FindMenuLayout(HINSTANCE module, LayoutId id) {
    return ProcessWide<Layouts>().menus.Find(module, id);
}

void ReportMissingResource(const char* kind, int id) { Util::Log(kLog)("Missing resource: %s %d", kind, id); }

}  // namespace standin
