#include "forms/driver/Reach.h"

namespace standin {
namespace {

DrawnObject Draw(FormObjTag& object) {
    DrawnObject drawn = object.look;
    if (drawn.kind == ObjectKind::Button || drawn.kind == ObjectKind::Link)
        drawn.text = WithoutAccessKey(drawn.text);
    if (const auto* text = object.BoundTo<const Util::TString>()) drawn.text = text->View();
    for (const FieldChoice& choice : ChoicesOf(object))
        if (choice.isChosen) drawn.text = choice.text;
    return drawn;
}

void ClickOn(const ObjectPtr& object) {
    MoveFocusTo(*Usable(object));
    const auto answer =
        static_cast<FormClickReturnType>(static_cast<std::int16_t>(object->Send(FormEvent::ObjClick)));
    FormWinTag& window = object->form->window;
    const FormObjId id = object->look.id;
    if (answer == FormClickReturnType::CloseWindow) window.result = id;
    if (answer != FormClickReturnType::Default) return;
    object->layout->action.Run();
    if (id == kOkButton || id == kCancelButton) window.AskToClose(id);
}

}  // namespace

bool FormDriver::IsOpen() const { return !m_form->window.result; }

std::string FormDriver::Title() const { return m_form->title; }

std::vector<DrawnObject> FormDriver::Objects() const {
    std::vector<DrawnObject> drawn;
    for (const ObjectPtr& object : ObjectsInFront(*m_form))
        if (object->look.visible) drawn.push_back(Draw(*object));
    return drawn;
}

DrawnObject FormDriver::Object(FormObjId id) const { return Draw(*ObjectWithId(*m_form, id)); }

ToolTipInfoTag FormDriver::HelpText(FormObjId id) const {
    ToolTipInfoTag tip;
    return ObjectWithId(*m_form, id)->Send(FormEvent::HelpText, ToFormParam(&tip)) ? tip : ToolTipInfoTag{};
}

void FormDriver::Click(FormObjId id) const { ClickOn(ObjectWithId(*m_form, id)); }

void FormDriver::Click(const std::string& name) const {
    const std::vector<ObjectPtr> buttons = VisibleObjects(*m_form, {ObjectKind::Button, ObjectKind::Link});
    const auto captions = Captions(buttons, [](const ObjectPtr& button) { return Draw(*button).text; });
    ClickOn(buttons[PositionNamed(captions, name, "button")]);
}

std::vector<DrawnTab> FormDriver::Tabs() const {
    std::vector<DrawnTab> drawn;
    if (const SubTabTag* set = m_form->Tabs())
        for (const SubTabTag::Tab& tab : set->tabs)
            drawn.push_back({tab.id, tab.title, tab.id == set->activeId});
    return drawn;
}

void FormDriver::SelectTab(const std::string& name) const {
    const int position =
        PositionNamed(Captions(Tabs(), [](const DrawnTab& tab) { return tab.title; }), name, "tab");
    m_form->Tabs()->Activate(m_form->Tabs()->tabs[position]);
}

void FormDriver::Refresh() const {
    m_form->Send(FormEvent::MultiUserRefresh);
    if (SubFormTag* page = m_form->Tabs() ? m_form->Tabs()->ActivePage() : nullptr)
        page->form.Send(FormEvent::RefreshPage);
    for (FormObjTag* object : m_form->AllObjects()) object->picture.reset();
}

}  // namespace standin
