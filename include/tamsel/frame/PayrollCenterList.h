#pragma once

#include <tamsel/export.h>
#include <tamsel/frame/FormMessage.h>

#include <velquin/forms/Menu.h>
#include <velquin/forms/TabList.h>

/// What tells one list from the others, besides its rows.
struct ListIdentity {
    FormObjId objectId;
    /// The resource with the columns' titles, widths and hyperlink marks.
    LayoutId columns;
    /// The source name of its assertions.
    const char* source;

    const char* unknownColumnText = "";
    const char* nullDrawAssertion = "pDrawInfo";
    /// Reported for a click beyond the last row. Without it, such a click is just ignored.
    const char* missingRowAssertion = nullptr;
};

/// What the lists of the Payroll Centre share, whatever their rows are. Derive from RowList.
class TAMSEL_API PayrollCenterList : public CTabList {
public:
    /// Puts the list on its form, and marks it for loading. Reports an assertion when its resource has not as
    /// many columns as its table.
    void Initialize(FormMgrTag* form);
    void SetNeedsRepopulate() { m_needsRepopulate = true; }
    FormObjId GetObjectId() const { return m_identity.objectId; }

    /// Empty for a row that the list does not have.
    Util::TString GetCellText(std::int32_t row, std::int32_t column) const;
    void SortByColumn(std::int32_t column, bool ascending);
    /// Moves the header's indicator to the column clicked, or turns it round, and sorts by it.
    void OnHeaderClick(const FormMessage& message);

    /// The list's share of its form's procedure: its own object's events, header clicks and menus.
    FormParam HandleFormMessage(const FormMessage& message);

    virtual void SetMenuState(const SetMenuStateTag& /*state*/) {}
    /// `row` is the selected one, or kNoRow. Answers whether the command was carried out.
    virtual bool DoMenuCommand(MenuCommandId /*command*/, std::int32_t /*row*/) { return false; }
    /// A new menu, which the host deletes, or null.
    virtual MenuInfo* ShowContextMenu(std::int32_t /*row*/) { return nullptr; }

    FormParam FormMsgHandler(FormEvent event, FormParam first, FormParam second) override;
    void DrawColField(ListObjDrawTag* draw, std::int32_t column, const RECT& rect) override;
    char* GetCellString(std::int32_t row, std::int32_t column) override;
    std::int32_t GetColIndexFromID(std::int32_t id) override { return id - 1; }

protected:
    /// A cell whose text is about to be drawn.
    struct Cell {
        GDrawDeviceType* device;
        RECT rect;
        Util::TString text;
    };

    explicit PayrollCenterList(const ListIdentity& identity) : m_identity(identity) {}

    /// Only for rows that exist.
    virtual FormParam OnCellClick(std::int32_t /*row*/, std::int32_t /*column*/) { return 0; }

    /// Shows the rows as they are now, and keeps the selection where it was.
    void ShowRows();
    /// These two do nothing while the list is on no form.
    void RefreshObject();
    void TakeFocus();

    /// Null until Initialize.
    FormMgrTag* m_hFormMgr = nullptr;
    bool m_needsRepopulate = false;

private:
    bool HasRow(std::int32_t row) const { return row >= 0 && row < CountRows(); }
    bool HasColumn(std::int32_t column) const { return column >= 0 && column < CountColumns(); }

    virtual std::int32_t CountRows() const = 0;
    virtual std::int32_t CountColumns() const = 0;
    virtual Util::TString TextOfCell(std::int32_t row, std::int32_t column) const = 0;
    virtual void StyleCell(std::int32_t row, std::int32_t column, const Cell& cell) const = 0;
    virtual void SortRows(std::int32_t column, bool ascending) = 0;

    ListIdentity m_identity;
};
