#pragma once

#include <standin/forms/Drawn.h>

namespace standin {

/// Keeps what is drawn on one row, cell by cell. Each rectangle that is erased is a cell, and what is
/// drawn outside them is lost.
class TextDevice final : public GDrawDeviceType {
public:
    void Erase(const RECT& rect) override;
    void SetFG(LumoColor color) override { m_color = color; }
    void SetFont(GlueFont font) override { m_font = font; }
    void DrawText(const RECT& rect, const char* text, FieldJustType justification) override;
    void DrawIcon(const RECT& rect, StatusIcon icon) override;
    void DrawCheck(const RECT& rect, bool checked) override;

    DrawnRow TakeRow() { return std::move(m_cells); }

private:
    DrawnCell* CellAt(const RECT& rect);

    DrawnRow m_cells;
    std::vector<RECT> m_rects;
    LumoColor m_color = LumoColor::Text;
    GlueFont m_font;
};

}  // namespace standin
