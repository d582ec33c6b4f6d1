#pragma once

#include <standin/reports/ReportTable.h>

namespace velhost {

/// As its header and an indented table, or as CSV: the table alone, without thousands separators.
void PrintReport(const standin::ReportTable& report, bool csv);

}  // namespace velhost
