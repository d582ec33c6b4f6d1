#pragma once

#include <velquin/reports/ReportIds.h>
#include <velquin/reports/Toolbars.h>

/// Fills a new definition, and answers whether the report can be created. `parent` is the report that it is
/// made from, or null.
using DefineReportFunc = bool(ReportDefTag* definition, const ReportDefTag* parent);
/// Runs once the report is created, with what its opener passed.
using FinishReportFunc = bool(ReportDefTag* definition, const void* payload, const char* text);

struct CreateReportFuncsTag {
    /// A flag: the report is opened from a tax form.
    static constexpr std::uint32_t kOpenedFromTaxForm = 0x3c0;

    ReportType id = ReportType::None;
    DefineReportFunc* Define = nullptr;
    /// May be null, as may the toolbar.
    FinishReportFunc* Finish = nullptr;
    ToolbarBuilder* Toolbar = nullptr;
    std::uint32_t flags = 0;
    std::int32_t group = kPayrollReportGroup;
};

/// Takes the place of a report with the same id.
void RptListAdd(const CreateReportFuncsTag* report);
