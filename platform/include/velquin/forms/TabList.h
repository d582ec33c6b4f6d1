#pragma once

#include <velquin/forms/Drawing.h>
#include <velquin/forms/FormObj.h>

#include <memory>
#include <vector>

/// What a list is to draw.
struct ListObjDrawTag {
    static constexpr std::int32_t kHeaderRow = -1;

    GDrawDeviceType* device;
    std::int32_t row;
    /// Whether the row may show hyperlinks.
    bool allowsHyperlinks = false;
};

struct CellClickInfo {
    /// Column ids count from 1, column indexes from 0.
    std::int32_t columnId;
};

enum class CTabListStyleType { Plain = 0, WithHyperlinks = 193 };

/// A column of a list resource.
struct TabListColumn {
    Util::TString title;
    std::int16_t width;
    FieldJustType justification;
    bool isHyperlink;
};

/// A list with columns whose owner supplies the cells. It works on a list object of a form, whose procedure
/// must pass that object's events to FormMsgHandler. Either may outlive the other.
class CTabList {
public:
    virtual ~CTabList() = default;

    void Initialize(FormMgrTag* form, HINSTANCE module, FormObjId objectId, LayoutId columns);
    bool HasColumnHyperLink(std::int32_t column) const;

    virtual void SetFormObj(FormObjTag* object, HINSTANCE module, LayoutId columns);
    virtual void LoadResource(HINSTANCE module, LayoutId columns);
    /// Null while the list is on no form.
    virtual FormObjTag* GetFormObj() const { return m_object.lock().get(); }
    virtual void SetStyle(CTabListStyleType style) { m_style = style; }
    virtual FormParam FormMsgHandler(FormEvent event, FormParam first, FormParam second);
    /// Until this is called, or the count or selection is set, the form shows the rows as last drawn.
    virtual void Invalidate();

    /// A selected row that is no longer there leaves none selected.
    virtual void SetRowCount(std::int32_t count);
    virtual std::int32_t GetRowCount() const { return m_rowCount; }
    /// kNoRow when none is selected.
    virtual std::int32_t GetSelRow() const;
    /// A row that the list does not have selects none.
    virtual void SelectRow(std::int32_t row);

    virtual std::int32_t GetColCount() const { return static_cast<std::int32_t>(m_columns.size()); }
    virtual void SetColTitle(std::int32_t column, const char* title);
    virtual FieldJustType GetColJust(std::int32_t column) const;
    virtual std::int16_t GetColWidth(std::int32_t column) const;

    virtual void DrawRow(ListObjDrawTag* draw);
    virtual void DrawColHeader(ListObjDrawTag* draw, std::int32_t column, const RECT& rect);
    /// Draws the cell's GetCellString.
    virtual void DrawColField(ListObjDrawTag* draw, std::int32_t column, const RECT& rect);
    virtual void DrawStr(ListObjDrawTag* draw, const RECT& rect, const char* text,
                         FieldJustType justification);

    /// A new array, which the caller deletes, or null.
    virtual char* GetCellString(std::int32_t row, std::int32_t column) = 0;
    /// kNoColumn for an id that no column has.
    virtual std::int32_t GetColIndexFromID(std::int32_t id);

private:
    bool HasColumn(std::int32_t column) const { return column >= 0 && column < GetColCount(); }

    std::weak_ptr<FormObjTag> m_object;
    std::vector<TabListColumn> m_columns;
    std::int32_t m_rowCount = 0;
    CTabListStyleType m_style = CTabListStyleType::Plain;
};
