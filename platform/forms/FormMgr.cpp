#include "base/ProcessWide.h"
#include "forms/FormParts.h"

#include <set>

namespace {

constexpr const char* kSource = "formmgr";

/// A pane may keep its form's handle for longer than the form lasts, so handles are checked against this.
std::set<const FormMgrTag*>& LiveForms() { return standin::ProcessWide<std::set<const FormMgrTag*>>(); }

bool IsLive(const FormMgrTag* form) {
    return Util::Ops::Verify(LiveForms().contains(form), "the form exists", kSource);
}

FormObjTag* Find(const FormMgrTag& form, FormObjId id) {
    for (FormObjTag* object : form.AllObjects())
        if (object->look.id == id) return object;
    return nullptr;
}

FormObjTag* Expected(const FormMgrTag* form, FormObjId id) {
    if (!IsLive(form)) return nullptr;
    FormObjTag* object = Find(*form, id);
    // In a form with tabs it may be on a page that has not been made yet.
    if (!object && !form->Tabs()) standin::ReportMissingResource("form object", id);
    return object;
}

}  // namespace

FormMgrTag::FormMgrTag(FormWinTag& window, SubFormTag* subForm) : window(window), subForm(subForm) {
    LiveForms().insert(this);
}

FormMgrTag::~FormMgrTag() { LiveForms().erase(this); }

FormObjTag* FormMgrGetObjHandle(FormMgrTag* form, FormObjId id) {
    return IsLive(form) ? Find(*form, id) : nullptr;
}

void FormMgrShowObj(FormMgrTag* form, FormObjId id, bool show) {
    if (FormObjTag* object = Expected(form, id)) object->look.visible = show;
}

bool FormMgrIsObjVisible(FormMgrTag* form, FormObjId id) {
    const FormObjTag* object = Expected(form, id);
    return object && object->look.visible;
}

void FormMgrEnableObj(FormMgrTag* form, FormObjId id, bool enable) {
    if (FormObjTag* object = Expected(form, id)) object->look.enabled = enable;
}

void FormMgrSetObjTitle(FormMgrTag* form, FormObjId id, const Util::TString& title) {
    FormObjSetTitle(Expected(form, id), title);
}

void FormMgrSetObjColor(FormMgrTag* form, FormObjId id, FormColors colors) {
    FormObjSetColor(Expected(form, id), &colors.text, &colors.background);
}

RECT FormMgrGetObjRect(FormMgrTag* form, FormObjId id) { return FormObjGetRect(Expected(form, id)); }

void FormMgrRefreshObj(FormMgrTag* form, FormObjId id) {
    if (!IsLive(form)) return;
    const FormObjTag* named = Find(*form, id);
    for (FormObjTag* object : form->AllObjects())
        if (!named || object == named) object->picture.reset();
}

void FormMgrSelectObj(FormMgrTag* form, FormObjId id) {
    if (FormObjTag* object = Expected(form, id)) object->form->focus = id;
}

FormObjId FormMgrGetCurrentObj(FormMgrTag* form) { return IsLive(form) ? form->focus : FormObjId{0}; }

HWND FormMgrGetWindow(FormMgrTag* form) { return IsLive(form) ? &form->window : nullptr; }

SubFormTag* FormMgrGetRefCon(FormMgrTag* form) { return IsLive(form) ? form->subForm : nullptr; }
