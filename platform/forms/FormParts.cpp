#include "forms/FormParts.h"

#include "forms/AccountField.h"

namespace {

// Layouts give no positions: the objects stand one below the other.
constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kLineHeight = 24;
constexpr std::int32_t kObjectWidth = 200;

RECT RectOfLine(std::size_t line) {
    const std::int32_t top = kMargin + static_cast<std::int32_t>(line) * kLineHeight;
    return {kMargin, top, kMargin + kObjectWidth, top + kLineHeight};
}

std::unique_ptr<SubTabTag> MakeTabs(FormObjTag& object, const LayoutOptions& options) {
    auto set = std::make_unique<SubTabTag>(SubTabTag{options.subTabProc, options.subTabData, &object});
    for (const standin::DrawnTab& tab : object.layout->tabs) set->tabs.push_back({tab.id, tab.title});
    return set;
}

void Bind(FormObjTag& object, const FieldBinding& binding) {
    object.binding = binding;
    auto* number = object.BoundTo<std::int32_t>();
    if (!number) return;
    if (object.look.kind == standin::ObjectKind::Choice) object.selection = *number;
    *number = object.selection;
}

}  // namespace

FormParam FormObjTag::Send(FormEvent event, FormParam first, FormParam second) {
    const auto keptAlive = shared_from_this();
    return form->Send(event, first, second, this);
}

void FormObjTag::Select(std::int32_t row) {
    picture.reset();
    if (std::exchange(selection, row) == row) return;
    if (auto* number = BoundTo<std::int32_t>()) *number = row;
    Send(FormEvent::ValueChanged, row);
}

bool FormMgrTag::LayOut(HINSTANCE module, LayoutId id, const LayoutOptions& options) {
    const standin::FormLayout* layout = standin::FindFormLayout(module, id);
    if (!layout) return false;
    title = layout->title;
    objects.clear();
    focus = 0;
    for (const standin::ObjectLayout& each : layout->objects) {
        const auto object = std::make_shared<FormObjTag>();
        object->form = this;
        object->module = module;
        object->layout = &each;
        object->look = each.look;
        object->rect = RectOfLine(objects.size());
        if (each.colorGroup < options.colors.size()) object->look.colors = options.colors[each.colorGroup];
        if (each.look.kind == standin::ObjectKind::Tabs) object->tabs = MakeTabs(*object, options);
        if (each.look.kind == standin::ObjectKind::Account) object->filters = {standin::HomeCurrencyFilter()};
        objects.push_back(object);
    }
    for (const FieldBinding& binding : options.bindings) {
        FormObjTag* object = FormMgrGetObjHandle(this, binding.id);
        object ? Bind(*object, binding) : standin::ReportMissingResource("form object", binding.id);
    }
    return true;
}

FormParam FormMgrTag::Send(FormEvent event, FormParam first, FormParam second, FormObjTag* object) {
    if (window.isSilent) return 0;
    const FormObjId id = object ? object->look.id : FormObjId{0};
    if (subForm) return subForm->procedure ? subForm->procedure(this, event, object, id, first, second) : 0;
    return window.procedure ? window.procedure(&window, event, object, id, first, second) : 0;
}

SubTabTag* FormMgrTag::Tabs() const {
    for (const auto& object : objects)
        if (object->tabs) return object->tabs.get();
    return nullptr;
}

std::vector<FormObjTag*> FormMgrTag::AllObjects() const {
    std::vector<FormObjTag*> all;
    all.reserve(objects.size());
    for (const auto& object : objects) all.push_back(object.get());
    if (const SubTabTag* set = Tabs())
        for (const SubTabTag::Tab& tab : set->tabs)
            if (tab.page)
                for (FormObjTag* object : tab.page->form.AllObjects()) all.push_back(object);
    return all;
}
