#pragma once

#include "reports/Axis.h"
#include "reports/Columns.h"

// The three kinds of report. Each fills a table's columns and rows.

namespace standin {

/// A figure for each row, column and sub-column.
ReportTable LayOutSummary(const LineSelection& lines, CellReader& cells, Axis& rows, Axis& columns,
                          const Axis& subColumns);

/// The lines themselves, by date, under the rows that they belong to.
ReportTable LayOutTransactions(const ReportDefTag& definition, const LineSelection& lines, CellReader& cells,
                               Axis& rows);

/// The elements of a list.
ReportTable LayOutList(const ReportDefTag& definition);

}  // namespace standin
