/*
 * Tells the report engine which payroll axes and reports exist and which functions serve them.
 * Axes and the standard reports come from two constant tables, the state retirement reports are
 * derived from the table of state codes, and a last group is registered as template objects with
 * the report definition manager. RegisterStdAxes and RegisterStdReports walk these sources in
 * order and keep no state of their own.
 */
#include "reports/StateCodes.h"
#include "reports/definitions/ReportTemplates.h"

#include <tamsel/reports/PayrollAxes.h>
#include <tamsel/reports/ReportDefinitions.h>
#include <tamsel/reports/ReportModule.h>
#include <tamsel/reports/WorkersCompAxes.h>

namespace {

// The entries are positional, so a row's functions must keep the order of AxisFuncTag's fields.
// Several functions serve more than one axis: FindTxInPayItemAxis stands in four rows, and the
// five workers' compensation axes share one page break function, so a change to such a function
// reaches all of its axes. Three rows have null in place of a function that clears criteria.
constexpr AxisFuncTag kAxes[] = {
    {AxisId::PaySummary, CreatePaySmryAxis, FindTxInPaySmryAxis, SetQZPaySmryAxis, SetTCritPayItemAxis,
     ClearTCritPayItemAxis, PageBreakInPaySmryAxis},
    {AxisId::PayLiabilities, CreatePayLiabAxis, FindTxInPayItemAxis, SetQZPayLiabAxis, SetTCritPayItemAxis,
     ClearTCritPayItemAxis, PageBreakInPayLiabAxis},
    {AxisId::PayItems, CreatePayItemAxis, FindTxInPayItemAxis, SetQZPayItemAxis, SetTCritPayItemAxis,
     ClearTCritPayItemAxis, PageBreakInPayItemAxis},
    {AxisId::PayItemsByName, CreateYtdEmpPItemAxis, FindTxInYtdEmpPItemAxis, SetQZYtdEmpPItemAxis,
     SetTCritYtdEmpPItemAxis, ClearTCritYtdEmpPItemAxis, PageBreakInYtdEmpPItemAxis},
    {AxisId::W2PayItems, CreateW2PayItemAxis, FindTxInPayItemAxis, SetQZPayItemAxis, SetTCritPayItemAxis,
     ClearTCritPayItemAxis, PageBreakInW2PayItemAxis},
    {AxisId::PayLiabilityItems, CreatePayLiabItemAxis, FindTxInPayItemAxis, SetQZPayItemAxis,
     SetTCritPayItemAxis, ClearTCritPayItemAxis, PageBreakInPayLiabItemAxis},
    {AxisId::WorkersCompByEmployee, CreateWorkersCompByEEAxis, FindTxInWorkersCompByEE,
     SetQZWorkersCompByEEAxis, SetTCritWorkersCompByEE, ClearTCritPayItemAxis,
     PageBreakInWorkersCompCodeAxis},
    {AxisId::WorkersCompColumns, CreateWorkersCompColAxis, FindTxInWorkerCompColAxis, SetQZWorkersCompColAxis,
     SetTCritWorkersCompColAxis, nullptr, PageBreakInWorkersCompCodeAxis},
    {AxisId::WorkersCompSummary, CreateWorkersCompSmryAxis, FindTxInWorkersCompSmry, SetQZWorkersCompSmryAxis,
     SetTCritWorkersCompSmry, nullptr, PageBreakInWorkersCompCodeAxis},
    {AxisId::WorkersCompList, CreateWorkersCompListAxis, FindTxInWorkersCompList, SetQZWorkersCompListAxis,
     SetTCritWorkersCompList, ClearTCritPayItemAxis, PageBreakInWorkersCompCodeAxis},
    {AxisId::WorkersCompByJob, CreateWorkersCompByJobAxis, FindTxInWorkersCompByJob,
     SetQZWorkersCompByJobAxis, SetTCritWorkersCompByJob, nullptr, PageBreakInWorkersCompCodeAxis},
};

using enum VelEnumerations::StandardReportType;

// Each row gives the report's type, the function that creates it, an optional one that finishes
// it, and its toolbar. TransByW2Item is the exception that has no toolbar and carries a flag
// instead.
constexpr CreateReportFuncsTag kReports[] = {
    {PayrollSummary, VelPRptCreateSmry, nullptr, DoSummaryToolbarNoSort},
    {LiabilityBalances, VelPRptCreateLiab, nullptr, DoPaidThruSummaryToolbar},
    {PayItemQuickReport, VelPRptCreatePayItemQR, nullptr, DoTxToolbarNoCol2Dates},
    {TransByPayItem, VelPRptCreateTransByPayItem, nullptr, DoTxRptToolbar},
    {PayItemDetail, VelPRptCreateItemDetail, nullptr, DoTxRptToolbar},
    {TransactionJournal, VelPRptCreateTransJournal, nullptr, DoJournalToolbar},
    {TransByPayee, VelPRptCreateTrans, nullptr, DoJournalToolbar},
    {TransByLiabilityItem, VelPRptCreateTransByPayLiabItem, nullptr, DoTxPaidThruToolbar},
    {EmployeeEarnings, VelPRptCreateEmployeeJournal, nullptr, DoSummaryToolbarNoCol},
    {TransByW2Item, VelPRptCreateTransByW2PayItem, VelPW2TransRptFinishCreate, nullptr,
     CreateReportFuncsTag::kOpenedFromTaxForm},
    {EmployeeStateTaxes, VelPRptEmployeeStateTaxesDetail, nullptr, DoPayrollTxRptToolbar},
    {PayrollDetailReview, VelPRptCreateYtdEmpPItemDetail, nullptr, DoYtdEmpPIPayTxRptToolbar},
    {PayChange, VelPRptPayChangeDetail, FinishPayChangeReport, DoPayChangeRptToolbar},
};

// The fold over the comma operator registers the templates from left to right, and each new object
// passes into the manager's ownership.
template <class... Templates>
void RegisterTemplates() {
    (DDM::ReportDefinitionManager::Instance().RegisterReport(std::make_unique<Templates>()), ...);
}

}  // namespace

void RegisterStdAxes() {
    // The engine is given the address of the table's own entry, which stays valid because the
    // table has static storage.
    for (const AxisFuncTag& axis : kAxes) RptAxisListAdd(&axis);
}

void RegisterStdReports() {
    for (const CreateReportFuncsTag& report : kReports) RptListAdd(&report);
    // In the order of their states' codes.
    ReportType previous = ReportType::None;
    for (const StateCode& state : StateCodes()) {
        // Registers a report once even if it has two codes: exchange stores the current type and
        // yields the one before. For 427, CALSAV registers the report, and CASAV then finds 427 in
        // previous and is skipped. This works only while the codes of one report are neighbours in
        // the table.
        if (std::exchange(previous, state.report) == state.report) continue;
        // The state reports share these three functions, so the type alone tells them apart.
        const CreateReportFuncsTag report{state.report, VelPRptStateRetirementDetail,
                                          FinishStateRetirementReport, DoPayrollStateTxRptToolbar};
        RptListAdd(&report);
    }
    using namespace DDM;
    RegisterTemplates<WorkersCompSummaryReport, WorkersCompSummaryReportByEE, WorkersCompSummaryReportByJob,
                      WorkersCompDetailReport, WorkersCompListReport, EmployeePayDatesListing,
                      SchedLiabDetailReport>();
}
