#pragma once

// What a person can reach on a form. These throw Impossible.

#include "forms/FormParts.h"

#include <standin/forms/FormDriver.h>

#include <functional>

namespace standin {

using ObjectPtr = std::shared_ptr<FormObjTag>;

/// The form's objects, visible or not, with those of the active page after their tab set.
std::vector<ObjectPtr> ObjectsInFront(const FormMgrTag& form);
std::vector<ObjectPtr> VisibleObjects(const FormMgrTag& form, std::initializer_list<ObjectKind> kinds);
ObjectPtr ObjectWithId(const FormMgrTag& form, FormObjId id);
/// The object, provided that it is visible and enabled in a window that is open.
ObjectPtr Usable(const ObjectPtr& object);
ObjectPtr UsableList(const FormMgrTag& form);

/// Gives an object the focus, as a click on it does.
void MoveFocusTo(FormObjTag& object);

/// The position of the caption that `name` stands for. `what` is for the complaint: "button", "tab".
int PositionNamed(const std::vector<std::string>& captions, const std::string& name, const std::string& what);

template <class Range, class CaptionOf>
std::vector<std::string> Captions(const Range& range, CaptionOf captionOf) {
    std::vector<std::string> captions;
    captions.reserve(range.size());
    for (const auto& each : range) captions.push_back(captionOf(each));
    return captions;
}

/// A caption as it is shown: without the mark of its access key.
std::string WithoutAccessKey(std::string caption);

struct FieldChoice {
    std::string text;
    bool isChosen;
    std::function<void()> choose;
};

/// Empty unless the object is a field.
std::vector<FieldChoice> ChoicesOf(FormObjTag& field);

}  // namespace standin
