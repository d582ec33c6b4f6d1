#pragma once

struct ReportDefTag;

/// The controls above a report.
struct ToolbarTag {
    enum class Dates { Range, PaidThrough };

    Dates dates = Dates::Range;
    bool choosesColumns = true;
    bool choosesSorting = true;
};

/// What it answers lives as long as the process.
using ToolbarBuilder = const ToolbarTag*(const ReportDefTag* definition);

ToolbarBuilder DoSummaryToolbarNoSort, DoSummaryToolbarNoCol, DoSummaryToolbarNoColNoSort,
    DoPaidThruSummaryToolbar, DoTxRptToolbar, DoTxToolbarNoCol2Dates, DoTxPaidThruToolbar, DoJournalToolbar,
    DoPayrollTxRptToolbar, DoYtdEmpPIPayTxRptToolbar, DoPayChangeRptToolbar, DoPayrollStateTxRptToolbar;
