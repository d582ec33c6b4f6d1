/*
 * Helps tests run reports and read the resulting tables by caption instead of by position. A row
 * or column that is not found throws, so a misspelt caption cannot pass for an empty figure.
 */
#include "support/Reports.h"

#include "support/ProjectPaths.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

using standin::ReportRow;
using standin::ReportTable;

std::vector<ReportType> TitledReports() {
    constexpr std::string_view kTitles = "[reports.7401]";
    std::ifstream strings(SourcePath("platform/resources/strings/reports.toml"));
    std::vector<ReportType> reports;
    bool inTitles = false;
    for (std::string line; std::getline(strings, line);) {
        // Each section header switches the flag on or off, so only lines between the titles'
        // header and the next one count.
        if (line.starts_with('[')) inTitles = line == kTitles;
        int id = 0;
        // Reads just the number a line starts with: 12 from a line that begins "12 = ". Blank
        // lines, comments and the header itself have none and are skipped.
        if (!inTitles || std::from_chars(line.data(), line.data() + line.size(), id).ec != std::errc())
            continue;
        if (const auto type = static_cast<ReportType>(id); type != ReportType::TransactionDetail)
            reports.push_back(type);
    }
    std::ranges::sort(reports);
    return reports;
}

ReportTable RunReport(ReportType type, DateRange dates) {
    return standin::Report(type, {.dates = CustomDates(dates)}).Run();
}

// Searches from the bottom and passes over headings, so of several rows with one caption the last
// is found. The result points into the report, which must outlive it.
const ReportRow& RowOf(const ReportTable& report, const std::string& caption) {
    for (auto row = report.rows.rbegin(); row != report.rows.rend(); ++row)
        if (row->kind != ReportRow::Kind::Heading && row->cells.front().text == caption.c_str()) return *row;
    throw std::out_of_range("no row " + caption);
}

std::size_t ColumnOf(const ReportTable& report, const std::string& caption) {
    for (std::size_t column = 0; column < report.columns.size(); ++column)
        if (report.columns[column].caption == caption.c_str()) return column;
    throw std::out_of_range("no column " + caption);
}

BalType FigureOf(const ReportTable& report, const std::string& row, const std::string& column) {
    return RowOf(report, row).cells[ColumnOf(report, column)].number;
}

std::vector<std::string> RowTexts(const ReportTable& report, const std::vector<std::string>& columns) {
    std::vector<std::string> texts;
    for (const ReportRow& row : report.rows) {
        // Starts the text with one space for each level of depth: at depth 2, cells A and B give "
        // A|B".
        std::string& text = texts.emplace_back(row.depth, ' ');
        for (const std::string& caption : columns) {
            const std::size_t column = ColumnOf(report, caption);
            // Compares addresses, not texts, so a caption that is listed twice still gets its bar.
            if (&caption != &columns.front()) text += '|';
            text += standin::CellText(row.cells[column], report.columns[column].style).View();
        }
    }
    return texts;
}

std::vector<std::string> CaptionsOf(const ReportTable& report) {
    std::vector<std::string> captions;
    captions.reserve(report.columns.size());
    for (const standin::ReportColumn& column : report.columns) captions.emplace_back(column.caption.View());
    return captions;
}
