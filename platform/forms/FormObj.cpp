#include "forms/FormParts.h"

void FormObjSetTitle(FormObjTag* object, const Util::TString& title) {
    if (object) object->look.text = title.View();
}

void FormObjSetFont(FormObjTag* object, GlueFont font) {
    if (object) object->look.font = font;
}

void FormObjSetColor(FormObjTag* object, const RGBColor* text, const RGBColor* background) {
    if (object && text) object->look.colors.text = *text;
    if (object && background) object->look.colors.background = *background;
}

RECT FormObjGetRect(const FormObjTag* object) { return object ? object->rect : RECT{}; }

SortIndicator FormObjGetSortIndicator(const FormObjTag* list) { return list ? list->sort : SortIndicator{}; }

void FormObjSetSortIndicator(FormObjTag* list, SortIndicator indicator) {
    if (list) list->sort = indicator;
}
