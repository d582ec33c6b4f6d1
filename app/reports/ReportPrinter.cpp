#include "app/reports/ReportPrinter.h"

#include "app/Console.h"
#include "app/Table.h"

#include <string>

namespace velhost {
namespace {

constexpr std::size_t kIndent = 2;

/// A figure that a report gives as text, as a pay change's previous rate, loses its thousands separators in
/// CSV as the figures beside it do. Other texts ("NA", "-") stay as they are.
std::string WithoutSeparators(std::string text) {
    const bool isFigure = text.find_first_of("0123456789") != std::string::npos &&
                          text.find_first_not_of("0123456789,.-%") == std::string::npos;
    if (isFigure) std::erase(text, ',');
    return text;
}

Table::Row CellTexts(const standin::ReportTable& report, const standin::ReportRow& row, bool csv) {
    Table::Row texts;
    texts.reserve(row.cells.size());
    for (auto column = report.columns.begin(); const standin::ReportCell& cell : row.cells) {
        const standin::CellStyle style = column++->style;
        std::string text(standin::CellText(cell, style, csv ? kMoneyWithoutSeparators : 0).View());
        texts.push_back(csv && style != standin::CellStyle::Text ? WithoutSeparators(std::move(text)) : text);
    }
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
