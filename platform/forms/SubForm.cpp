#include "forms/FormParts.h"

bool SubFormSetOffsets(SubFormTag* subForm, HINSTANCE module, LayoutId layout, const LayoutOptions& options) {
    return subForm && subForm->form.LayOut(module, layout, options);
}

void SubFormUpdate(SubFormTag* subForm, SubFormProcPtr procedure) {
    if (!subForm) return;
    subForm->procedure = procedure;
    subForm->AskForLayout();
    if (SubTabTag* tabs = subForm->form.Tabs()) tabs->ActivateStartTab();
}

void* SubFormGetRefConFromFormMgr(FormMgrTag* form) {
    const SubFormTag* subForm = form ? FormMgrGetRefCon(form) : nullptr;
    return subForm ? subForm->refCon : nullptr;
}

FormWinTag* SubFormGetParentFormWinHandle(const SubFormTag* subForm) {
    return subForm ? &subForm->form.window : nullptr;
}

FormObjTag* SubFormGetParentObjHandle(const SubFormTag* subForm) {
    return subForm ? subForm->parent : nullptr;
}

FormObjId SubFormGetTabId(const SubFormTag* subForm) {
    if (const SubTabTag* set = FOSubTabGetSubTabHandle(SubFormGetParentObjHandle(subForm)))
        for (const SubTabTag::Tab& tab : set->tabs)
            if (tab.page.get() == subForm) return tab.id;
    return 0;
}
