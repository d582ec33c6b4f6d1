#pragma once

#include <standin/reports/ReportSupplier.h>
#include <velquin/reports/AxisFunc.h>
#include <velquin/reports/CreateReportFuncs.h>

#include <functional>

namespace standin {

/// How to make a report, whether it is registered as a row, as a template or by the host itself.
struct ReportRegistration {
    std::function<DefineReportFunc> define;
    FinishReportFunc* finish = nullptr;
    std::function<ToolbarBuilder> toolbar;
};

std::optional<ReportRegistration> FindReport(ReportType type);
/// Null when there is none.
const AxisFuncTag* FindAxis(AxisId id);
/// One that supplies nothing when no factory has one for the report.
std::unique_ptr<ReportSupplier> CreateSupplier(ReportDefTag& definition);

}  // namespace standin
