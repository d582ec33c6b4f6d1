#include "forms/driver/Reach.h"

#include <velquin/base/Strings.h>

#include <algorithm>

namespace standin {
namespace {

std::string Described(const FormObjTag& object) {
    return object.look.text.empty() ? "object " + std::to_string(object.look.id)
                                    : "'" + WithoutAccessKey(object.look.text) + "'";
}

/// Lower is closer: the whole caption, its start, anywhere in it.
enum class Match { Whole, Start, Inside, None };

Match HowWell(const Util::TString& caption, const Util::TString& name) {
    if (Util::EqualIgnoringCase(caption, name)) return Match::Whole;
    const std::int32_t position = Util::FindString(caption, name, Util::CaseSensitivity::Ignore);
    return position < 0 || name.IsEmpty() ? Match::None : position == 0 ? Match::Start : Match::Inside;
}

}  // namespace

std::vector<ObjectPtr> ObjectsInFront(const FormMgrTag& form) {
    std::vector<ObjectPtr> objects;
    for (const ObjectPtr& object : form.objects) {
        objects.push_back(object);
        if (const SubFormTag* page = object->tabs ? object->tabs->ActivePage() : nullptr)
            std::ranges::copy(ObjectsInFront(page->form), std::back_inserter(objects));
    }
    return objects;
}

std::vector<ObjectPtr> VisibleObjects(const FormMgrTag& form, std::initializer_list<ObjectKind> kinds) {
    std::vector<ObjectPtr> objects = ObjectsInFront(form);
    std::erase_if(objects, [kinds](const ObjectPtr& object) {
        return !object->look.visible || std::ranges::find(kinds, object->look.kind) == kinds.end();
    });
    return objects;
}

ObjectPtr ObjectWithId(const FormMgrTag& form, FormObjId id) {
    for (const ObjectPtr& object : ObjectsInFront(form))
        if (object->look.id == id) return object;
    throw Impossible("there is no object " + std::to_string(id));
}

ObjectPtr Usable(const ObjectPtr& object) {
    if (object->form->window.result) throw Impossible("the window has been closed");
    if (!object->look.visible) throw Impossible(Described(*object) + " is not shown");
    if (!object->look.enabled) throw Impossible(Described(*object) + " is not available now");
    return object;
}

ObjectPtr UsableList(const FormMgrTag& form) {
    const std::vector<ObjectPtr> lists = VisibleObjects(form, {ObjectKind::List, ObjectKind::ListBox});
    if (lists.empty()) throw Impossible("there is no list here");
    return Usable(lists.front());
}

void MoveFocusTo(FormObjTag& object) {
    if (std::exchange(object.form->focus, object.look.id) != object.look.id) object.Send(FormEvent::Focus);
}

int PositionNamed(const std::vector<std::string>& captions, const std::string& name,
                  const std::string& what) {
    std::vector<Match> matches;
    matches.reserve(captions.size());
    for (const std::string& caption : captions) matches.push_back(HowWell(caption.c_str(), name.c_str()));
    const auto best = std::ranges::min_element(matches);
    if (best == matches.end() || *best == Match::None)
        throw Impossible("there is no " + what + " '" + name + "'");
    if (*best != Match::Whole && std::ranges::count(matches, *best) > 1)
        throw Impossible("'" + name + "' could be more than one " + what);
    return static_cast<int>(best - matches.begin());
}

std::string WithoutAccessKey(std::string caption) {
    const std::size_t mark = caption.find('&');
    if (mark != std::string::npos && caption[mark + 1] != ' ') caption.erase(mark, 1);
    return caption;
}

}  // namespace standin
