#pragma once

#include <standin/reports/Report.h>

#include <string>
#include <vector>

/// The reports that have a title, by id, but the host's own: every report that the library defines, and so
/// must register.
std::vector<ReportType> TitledReports();

/// Opens a report over these days, runs it and closes it.
standin::ReportTable RunReport(ReportType type, DateRange dates);

// These throw std::out_of_range when the report has none.
/// The last row that is no heading and has this text in its first cell.
const standin::ReportRow& RowOf(const standin::ReportTable& report, const std::string& caption);
std::size_t ColumnOf(const standin::ReportTable& report, const std::string& caption);
BalType FigureOf(const standin::ReportTable& report, const std::string& row, const std::string& column);

/// A text for each row: these cells as they print, joined by "|", after a space for each level of depth.
std::vector<std::string> RowTexts(const standin::ReportTable& report,
                                  const std::vector<std::string>& columns);
std::vector<std::string> CaptionsOf(const standin::ReportTable& report);
