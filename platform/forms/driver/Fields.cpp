#include "forms/AccountField.h"
#include "forms/driver/Reach.h"

namespace standin {
namespace {

std::vector<FieldChoice> StringListChoices(FormObjTag& field) {
    std::vector<FieldChoice> choices;
    Util::TString text;
    for (std::int16_t entry = 0; Util::GetResourceManager()
                                     .LoadString(field.module, field.layout->choices, entry, text, INT32_MAX)
                                     .Succeeded();
         ++entry)
        choices.push_back({text.c_str(), entry == field.selection, [&field, entry] { field.Select(entry); }});
    return choices;
}

std::vector<std::string> Texts(const std::vector<FieldChoice>& choices) {
    return Captions(choices, [](const FieldChoice& choice) { return choice.text; });
}

}  // namespace

std::vector<FieldChoice> ChoicesOf(FormObjTag& field) {
    if (field.look.kind == ObjectKind::Choice) return StringListChoices(field);
    if (field.look.kind == ObjectKind::Account) return AccountChoices(field);
    return {};
}

std::vector<std::string> FormDriver::Choices(FormObjId id) const {
    return Texts(ChoicesOf(*ObjectWithId(*m_form, id)));
}

void FormDriver::Choose(FormObjId id, const std::string& name) const {
    const ObjectPtr field = Usable(ObjectWithId(*m_form, id));
    const std::vector<FieldChoice> choices = ChoicesOf(*field);
    const FieldChoice& choice = choices[PositionNamed(Texts(choices), name, "choice")];
    MoveFocusTo(*field);
    choice.choose();
}

}  // namespace standin
