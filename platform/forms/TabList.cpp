#include "forms/FormParts.h"

namespace {

constexpr std::int32_t kRowHeight = 20;

}  // namespace

void CTabList::Initialize(FormMgrTag* form, HINSTANCE module, FormObjId objectId, LayoutId columns) {
    FormObjTag* object = FormMgrGetObjHandle(form, objectId);
    if (!object) standin::ReportMissingResource("list object", objectId);
    SetFormObj(object, module, columns);
}

void CTabList::SetFormObj(FormObjTag* object, HINSTANCE module, LayoutId columns) {
    m_object = object ? object->weak_from_this() : std::weak_ptr<FormObjTag>();
    LoadResource(module, columns);
}

void CTabList::LoadResource(HINSTANCE module, LayoutId columns) {
    if (const auto* layout = standin::FindListLayout(module, columns)) m_columns = *layout;
    Invalidate();
}

FormParam CTabList::FormMsgHandler(FormEvent event, FormParam first, FormParam /*second*/) {
    if (event == FormEvent::DrawItem) DrawRow(FromFormParam<ListObjDrawTag>(first));
    return event == FormEvent::GetItemCount ? GetRowCount() : 0;
}

void CTabList::Invalidate() {
    if (FormObjTag* object = GetFormObj()) object->picture.reset();
}

void CTabList::SetRowCount(std::int32_t count) {
    const std::int32_t former = std::exchange(m_rowCount, count);
    SelectRow(GetSelRow());
    FormObjTag* object = GetFormObj();
    if (object && count != former) object->Send(FormEvent::ElementsCountChanged, former, count);
}

std::int32_t CTabList::GetSelRow() const {
    const FormObjTag* object = GetFormObj();
    return object ? object->selection : kNoRow;
}

void CTabList::SelectRow(std::int32_t row) {
    if (FormObjTag* object = GetFormObj()) object->Select(row >= 0 && row < m_rowCount ? row : kNoRow);
}

bool CTabList::HasColumnHyperLink(std::int32_t column) const {
    return HasColumn(column) && m_columns[column].isHyperlink;
}

void CTabList::SetColTitle(std::int32_t column, const char* title) {
    if (HasColumn(column)) m_columns[column].title = title;
    Invalidate();
}

FieldJustType CTabList::GetColJust(std::int32_t column) const {
    return HasColumn(column) ? m_columns[column].justification : FieldJustType::Left;
}

std::int16_t CTabList::GetColWidth(std::int32_t column) const {
    return HasColumn(column) ? m_columns[column].width : std::int16_t{0};
}

std::int32_t CTabList::GetColIndexFromID(std::int32_t id) { return HasColumn(id - 1) ? id - 1 : kNoColumn; }

void CTabList::DrawRow(ListObjDrawTag* draw) {
    draw->allowsHyperlinks = m_style == CTabListStyleType::WithHyperlinks;
    RECT cell{.top = (draw->row + 1) * kRowHeight, .bottom = (draw->row + 2) * kRowHeight};
    for (std::int32_t column = 0; column < GetColCount(); ++column) {
        cell.left = std::exchange(cell.right, cell.right + GetColWidth(column));
        draw->device->Erase(cell);
        draw->row == ListObjDrawTag::kHeaderRow ? DrawColHeader(draw, column, cell)
                                                : DrawColField(draw, column, cell);
    }
}

void CTabList::DrawColHeader(ListObjDrawTag* draw, std::int32_t column, const RECT& rect) {
    DrawStr(draw, rect, m_columns[column].title.c_str(), GetColJust(column));
}

void CTabList::DrawColField(ListObjDrawTag* draw, std::int32_t column, const RECT& rect) {
    const std::unique_ptr<char[]> text(GetCellString(draw->row, column));
    if (text) DrawStr(draw, rect, text.get(), GetColJust(column));
}

void CTabList::DrawStr(ListObjDrawTag* draw, const RECT& rect, const char* text,
                       FieldJustType justification) {
    draw->device->DrawText(rect, text, justification);
}
