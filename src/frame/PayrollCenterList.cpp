#include <tamsel/frame/ListCells.h>
#include <tamsel/frame/PayrollCenterList.h>

#include <velquin/forms/FormMgr.h>

void PayrollCenterList::Initialize(FormMgrTag* form) {
    CTabList::Initialize(form, GetVelPInstance(), m_identity.objectId, m_identity.columns);
    // The resource's columns and the table of GetColumns agree only by their places.
    Util::Ops::Verify(GetColCount() == CountColumns(), "GetColCount() == CountColumns()", m_identity.source);
    SetStyle(CTabListStyleType::WithHyperlinks);
    m_hFormMgr = form;
    SetNeedsRepopulate();
}

Util::TString PayrollCenterList::GetCellText(std::int32_t row, std::int32_t column) const {
    if (!HasRow(row)) return {};
    return HasColumn(column) ? TextOfCell(row, column) : m_identity.unknownColumnText;
}

char* PayrollCenterList::GetCellString(std::int32_t row, std::int32_t column) {
    return CopyToNewCharArray(GetCellText(row, column));
}

void PayrollCenterList::DrawColField(ListObjDrawTag* draw, std::int32_t column, const RECT& rect) {
    if (!Util::Ops::Verify(draw != nullptr, m_identity.nullDrawAssertion, m_identity.source)) return;
    const Util::TString text = GetCellText(draw->row, column);
    if (draw->allowsHyperlinks && HasColumnHyperLink(column)) SetHyperlinkStyle(draw);
    if (HasRow(draw->row) && HasColumn(column)) StyleCell(draw->row, column, {draw->device, rect, text});
    if (!text.IsEmpty()) DrawStr(draw, rect, text.c_str(), GetColJust(column));
}

void PayrollCenterList::SortByColumn(std::int32_t column, bool ascending) {
    if (HasColumn(column)) SortRows(column, ascending);
    RefreshObject();
}

void PayrollCenterList::OnHeaderClick(const FormMessage& message) {
    const auto columnId = static_cast<std::int32_t>(message.first);
    SortByColumn(GetColIndexFromID(columnId), UpdateHeaderSortIndicator(message.object, columnId));
}

FormParam PayrollCenterList::HandleFormMessage(const FormMessage& message) {
    switch (message.event) {
        case FormEvent::HeaderClick: OnHeaderClick(message); return 0;
        case FormEvent::SetMenuState:
            if (message.first != 0) SetMenuState(*FromFormParam<SetMenuStateTag>(message.first));
            return 0;
        case FormEvent::MenuCommand:
            // Only the low half of the parameter is the command.
            return DoMenuCommand(static_cast<std::uint16_t>(message.first), GetSelRow());
        case FormEvent::ContextMenu: return ToFormParam(ShowContextMenu(GetSelRow()));
        default:
            return message.id == GetObjectId() ? FormMsgHandler(message.event, message.first, message.second)
                                               : 0;
    }
}

FormParam PayrollCenterList::FormMsgHandler(FormEvent event, FormParam first, FormParam second) {
    if (event != FormEvent::CellClick) return CTabList::FormMsgHandler(event, first, second);
    const auto row = static_cast<std::int32_t>(first);
    if (m_identity.missingRowAssertion)
        Util::Ops::Verify(HasRow(row), m_identity.missingRowAssertion, m_identity.source);
    const auto* cell = FromFormParam<CellClickInfo>(second);
    return HasRow(row) && cell ? OnCellClick(row, GetColIndexFromID(cell->columnId)) : 0;
}

void PayrollCenterList::ShowRows() {
    SetRowCount(CountRows());
    SelectRow(GetSelRow());
}

void PayrollCenterList::RefreshObject() {
    if (GetFormObj()) FormMgrRefreshObj(m_hFormMgr, GetObjectId());
}

void PayrollCenterList::TakeFocus() {
    if (GetFormObj()) FormMgrSelectObj(m_hFormMgr, GetObjectId());
}
