#pragma once

#include <standin/reports/ReportSupplier.h>

// The columns that the library's calculators fill. Each answers null for a report that is not its own.

namespace velhost {

std::unique_ptr<standin::ReportSupplier> WorkersCompColumnsOf(ReportDefTag& definition);
std::unique_ptr<standin::ReportSupplier> PayChangeColumnsOf(ReportDefTag& definition);
std::unique_ptr<standin::ReportSupplier> StateRetirementColumnsOf(ReportDefTag& definition);

}  // namespace velhost
