#include "forms/TextDevice.h"
#include "forms/driver/Reach.h"

namespace standin {
namespace {

DrawnRow PaintListRow(FormObjTag& list, std::int32_t row) {
    TextDevice device;
    ListObjDrawTag draw{&device, row};
    list.Send(FormEvent::DrawItem, ToFormParam(&draw));
    return device.TakeRow();
}

DrawnRow PaintListBoxRow(FormObjTag& box, std::int32_t row) {
    if (row == ListObjDrawTag::kHeaderRow) return {{box.look.label}};
    Bucket bucket;
    ListItemRequest request{row, &bucket};
    box.Send(FormEvent::GetItemText, ToFormParam(&request));
    return {{bucket.text.c_str()}};
}

const DrawnList& Picture(FormObjTag& list) {
    if (list.picture) return *list.picture;
    const auto paint = list.look.kind == ObjectKind::List ? PaintListRow : PaintListBoxRow;
    DrawnList picture{.header = paint(list, ListObjDrawTag::kHeaderRow)};
    const FormParam count = list.Send(FormEvent::GetItemCount);
    for (std::int32_t row = 0; row < count; ++row) picture.rows.push_back(paint(list, row));
    if (list.selection >= count) list.Select(kNoRow);
    return list.picture.emplace(std::move(picture));
}

void RequireAmong(std::size_t count, int position, const std::string& what) {
    if (position < 0 || static_cast<std::size_t>(position) >= count)
        throw Impossible("there is no " + what + " " + std::to_string(std::int64_t{position} + 1) +
                         ": the list has " + std::to_string(count));
}

std::int32_t ColumnId(FormObjTag& list, int column) {
    RequireAmong(Picture(list).header.size(), column, "column");
    return column + 1;
}

std::string TextOf(const DrawnCell& cell) { return cell.text; }

}  // namespace

std::vector<std::string> DrawnList::ColumnTexts(int column) const {
    return Captions(rows, [column](const DrawnRow& row) { return row.at(column).text; });
}

std::vector<std::string> DrawnList::RowTexts(int row) const { return Captions(rows.at(row), TextOf); }

bool FormDriver::HasList() const {
    return !VisibleObjects(*m_form, {ObjectKind::List, ObjectKind::ListBox}).empty();
}

DrawnList FormDriver::List() const {
    const ObjectPtr list = UsableList(*m_form);
    DrawnList drawn = Picture(*list);
    drawn.selectedRow = list->selection;
    drawn.sort = list->sort;
    return drawn;
}

void FormDriver::SelectRow(int row) const {
    const ObjectPtr list = UsableList(*m_form);
    RequireAmong(Picture(*list).rows.size(), row, "row");
    list->Select(row);
    MoveFocusTo(*list);
}

void FormDriver::ClickCell(int row, int column) const {
    const ObjectPtr list = UsableList(*m_form);
    const CellClickInfo cell{ColumnId(*list, column)};
    SelectRow(row);
    list->Send(FormEvent::CellClick, row, ToFormParam(&cell));
}

void FormDriver::DoubleClickRow(int row) const {
    SelectRow(row);
    const auto button = static_cast<FormObjId>(UsableList(*m_form)->Send(FormEvent::DoubleClick, row));
    if (button != 0) Click(button);
}

void FormDriver::ClickHeader(int column) const {
    const ObjectPtr list = UsableList(*m_form);
    const std::int32_t id = ColumnId(*list, column);
    list->Send(FormEvent::HeaderClick, id);
    if (list->sort.columnId != id) throw Impossible("this list cannot be sorted");
}

int FormDriver::ColumnNamed(const std::string& name) const {
    return PositionNamed(Captions(Picture(*UsableList(*m_form)).header, TextOf), name, "column");
}

}  // namespace standin
