#include <velquin/reports/ReportModule.h>
#include <velquin/reports/Toolbars.h>

namespace {

constexpr ToolbarTag kFull;
constexpr ToolbarTag kNoSorting{.choosesSorting = false};
constexpr ToolbarTag kNoColumns{.choosesColumns = false};
constexpr ToolbarTag kDatesOnly{.choosesColumns = false, .choosesSorting = false};
constexpr ToolbarTag kPaidThrough{.dates = ToolbarTag::Dates::PaidThrough};

}  // namespace

const ToolbarTag* DoSummaryToolbarNoSort(const ReportDefTag*) { return &kNoSorting; }
const ToolbarTag* DoSummaryToolbarNoCol(const ReportDefTag*) { return &kNoColumns; }
const ToolbarTag* DoSummaryToolbarNoColNoSort(const ReportDefTag*) { return &kDatesOnly; }
const ToolbarTag* DoPaidThruSummaryToolbar(const ReportDefTag*) { return &kPaidThrough; }
const ToolbarTag* DoTxRptToolbar(const ReportDefTag*) { return &kFull; }
const ToolbarTag* DoTxToolbarNoCol2Dates(const ReportDefTag*) { return &kNoColumns; }
const ToolbarTag* DoTxPaidThruToolbar(const ReportDefTag*) { return &kPaidThrough; }
const ToolbarTag* DoJournalToolbar(const ReportDefTag*) { return &kNoColumns; }
const ToolbarTag* DoPayrollTxRptToolbar(const ReportDefTag*) { return &kNoColumns; }
const ToolbarTag* DoYtdEmpPIPayTxRptToolbar(const ReportDefTag*) { return &kDatesOnly; }
const ToolbarTag* DoPayChangeRptToolbar(const ReportDefTag*) { return &kDatesOnly; }
const ToolbarTag* DoPayrollStateTxRptToolbar(const ReportDefTag*) { return &kDatesOnly; }

const VelSystemMetrics* VelGetSystemMetrics() {
    static constexpr VelSystemMetrics kConsole;
    return &kConsole;
}
