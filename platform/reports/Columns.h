#pragma once

#include "reports/LineSelection.h"

#include <velquin/company/TransTag.h>

namespace standin {

class CellReader;

/// What the engine knows of a column.
struct ColumnInfo {
    ColumnId id;
    CellStyle style;
    /// Null where the cell is not the engine's to fill from the line.
    ReportCell (*read)(CellReader& reader, const TargType& line) = nullptr;
};

/// Null for a column that no report can show.
const ColumnInfo* FindColumn(ColumnId id);

/// Fills the cells of one run: from the report's supplier, or else from the line.
class CellReader {
public:
    CellReader(const LineSelection& selection, ReportSupplier& supplier)
        : m_selection(selection), m_supplier(supplier) {}

    ReportCell Read(const ColumnInfo& column, const TargType& line) {
        if (std::optional<ReportCell> supplied = m_supplier.Cell(column.id, line))
            return std::move(*supplied);
        return column.read ? column.read(*this, line) : ReportCell();
    }

    BalType Amount(const TargType& line) const { return m_selection.Amount(line); }
    const MasterData& Header(const TargType& line);
    DateType32 PeriodEnd(const TargType& line);

private:
    const LineSelection& m_selection;
    ReportSupplier& m_supplier;
    MasterType m_lastHeader;
    TransTag m_lastTransaction;
};

}  // namespace standin
