#include <tamsel/frame/ListCells.h>

#include <algorithm>

void SetHyperlinkStyle(ListObjDrawTag* draw) {
    draw->device->SetFG(LumoColor::Link);
    draw->device->SetFont(GetLumoFontUnderline());
}

void SetPlainStyle(GDrawDeviceType* device) {
    device->SetFG(LumoColor::Text);
    device->SetFont(GetLumoFontPlain());
}

bool UpdateHeaderSortIndicator(FormObjTag* list, std::int32_t columnId) {
    const SortIndicator current = FormObjGetSortIndicator(list);
    const bool ascending = current.columnId != columnId || !current.ascending;
    FormObjSetSortIndicator(list, {columnId, ascending});
    return ascending;
}

char* CopyToNewCharArray(const Util::TString& text) {
    auto* copy = new char[text.Length() + 1];
    std::copy_n(text.c_str(), text.Length() + 1, copy);
    return copy;
}
