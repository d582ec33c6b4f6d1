#include "forms/TextDevice.h"

#include <algorithm>

namespace standin {

void TextDevice::Erase(const RECT& rect) {
    m_rects.push_back(rect);
    m_cells.emplace_back();
    SetFG(LumoColor::Text);
    SetFont(GetLumoFontPlain());
}

void TextDevice::DrawText(const RECT& rect, const char* text, FieldJustType justification) {
    DrawnCell* cell = CellAt(rect);
    if (!cell) return;
    cell->text = text;
    cell->justification = justification;
    cell->isLink = m_color == LumoColor::Link && m_font.underlined;
}

void TextDevice::DrawIcon(const RECT& rect, StatusIcon icon) {
    if (DrawnCell* cell = CellAt(rect)) cell->icon = icon;
}

void TextDevice::DrawCheck(const RECT& rect, bool checked) {
    if (DrawnCell* cell = CellAt(rect)) cell->checked = checked;
}

DrawnCell* TextDevice::CellAt(const RECT& rect) {
    const auto found = std::ranges::find(m_rects, rect);
    return found == m_rects.end() ? nullptr : &m_cells[found - m_rects.begin()];
}

}  // namespace standin
