#pragma once

#include <velquin/base/TString.h>
#include <velquin/reports/AxisFunc.h>

#include <vector>

namespace standin {

/// The reports and templates that libraries have registered, by id. The host's own are not among them.
std::vector<ReportType> RegisteredReports();
std::vector<AxisFuncTag> RegisteredAxes();

Util::TString ReportTitle(ReportType type);

}  // namespace standin
