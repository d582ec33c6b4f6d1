#pragma once

#include <velquin/reports/ReportDates.h>
#include <velquin/reports/ReportIds.h>
#include <velquin/windows/Geometry.h>

// A report window shows its report at the next turn of the message loop, so its opener can still change the
// definition. It stays open until the company closes. What cannot open one tells the user why.

struct ReportDefTag;
struct TCritEditTag;

/// With `dates` in place of the report's own.
HWND CreateStdReport(ReportType type, const ReportDates* dates = nullptr);
/// With the report's criteria narrowed by `criteria`.
HWND RptQuick2(ReportType type, const TCritEditTag* criteria);

/// The report manager's menu commands.
namespace ReportCommand {
inline constexpr std::int32_t kPayrollSummary = 723;
inline constexpr std::int32_t kPayrollDetailReview = 891;
}  // namespace ReportCommand

bool RptMgrDoCommand(std::int32_t command);

/// Null when the window shows no report.
ReportDefTag* GetReportDefFromWindow(HWND window);
/// After a change of the definition. Also shows the report afresh.
void RefreshReportToolbar(ReportDefTag* definition);
/// Has the definition's window show the report afresh: once, however often that is asked for meanwhile.
void MaybeDeferRegenReport(const ReportDefTag* definition);
