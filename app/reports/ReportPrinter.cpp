#include "app/reports/ReportPrinter.h"

#include "app/Console.h"
#include "app/Table.h"

namespace velhost {
namespace {

constexpr std::size_t kIndent = 2;

Table::Row CellTexts(const standin::ReportTable& report, const standin::ReportRow& row, bool csv) {
    Table::Row texts;
    texts.reserve(row.cells.size());
    for (auto column = report.columns.begin(); const standin::ReportCell& cell : row.cells)
        texts.emplace_back(
            standin::CellText(cell, column++->style, csv ? kMoneyWithoutSeparators : 0).View());
    if (!csv && !texts.empty()) texts.front().insert(0, row.depth * kIndent, ' ');
    return texts;
}

}  // namespace

void PrintReport(const standin::ReportTable& report, bool csv) {
    Table table;
    for (const standin::ReportColumn& column : report.columns)
        table.columns.push_back({column.caption.c_str(), column.style != standin::CellStyle::Text});
    for (const standin::ReportRow& row : report.rows) {
        table.rows.push_back(CellTexts(report, row, csv));
        if (row.endsSection && !csv && &row != &report.rows.back()) table.rows.emplace_back();
    }

    if (!csv) {
        for (const Util::TString& line : report.header) PrintLine(line.View());
        PrintLine();
    }
    PrintTable(table, csv);
}

}  // namespace velhost
