/*
 * Defines two payroll listings, one of employee pay dates and one of scheduled liabilities. Each
 * template passes its constant facts to the base class, and DefineReport fills a definition by
 * applying the shared listing settings together with its own, then sets what remains and names the
 * columns. Their results differ in meaning: the first depends on the transaction dictionary, the
 * second on the columns.
 */
#include "reports/definitions/ReportSettings.h"
#include "reports/definitions/ReportTemplates.h"

namespace DDM {
namespace {

using enum ColumnId;

constexpr TemplateFacts kPayDatesFacts{
    .type = ReportType::EmployeePayDates,
    .command = "velw:item_employeepaydates",
    .helpKey = "HAP_REPORTS_STDREP_STDREP_EMPLOYEE_PAY_DATES_LIST",
    .toolbar = DoTxRptToolbar,
    .properties = PropertiesKind::Transactions,
    .display = CRMDisplay::Kind::Columns,
    .displayLayout = 10120,
    .definitionSize = kListingDefinitionSize,
    .listsPaychecks = true,
};

constexpr TemplateFacts kScheduledLiabilityFacts{
    .type = ReportType::ScheduledLiabilityDetail,
    .command = "{velw:schedliab_detail_report}",
    .helpKey = "HAP_REPORTS_STDREP_SCHEDLIABILITY_DETAIL",
    .toolbar = DoTxPaidThruToolbar,
    .properties = PropertiesKind::PaidThrough,
    .display = CRMDisplay::Kind::PaidThrough,
    .displayLayout = 10130,
};

// Holds what both listings share; the row axis, the sorting and the help key are left to the
// settings of each report.
constexpr ReportSettings kListing{
    .rowInterval = 1,
    .columnAxis = AxisId::None,
    .columnInterval = 1,
    .subColumnAxis = AxisId::None,
    .basis = 0,
    .kind = ReportKind::Transactions,
    .drillDown = ReportType::TransactionDetail,
    .sortDirection = 1,
    .criteria = {.postedOnly = true},
};

constexpr ReportSettings kPayDates{
    .rowAxis = AxisId::None,
    .dates = DateKind::Custom,
    .showsEachLine = true,
    .detailStyle = 1,
    .sortBy = 4,
    .thenSortBy = 13,
    .helpKey = kPayDatesFacts.helpKey,
    .criteria = {.detail = LineDetail::SourceLine, .views = TViewBitset{TVIEW_PAYCHECK}},
};

// Both account choice and liability search are set in the criteria, where SetQZPayLiabAxis copies
// them for a drill-down on this row axis.
constexpr ReportSettings kScheduledLiabilities{
    .rowAxis = AxisId::PayLiabilityItems,
    .footerStyle = kPayrollFooter,
    .sortBy = 0,
    .layoutFlags = LayoutFlag::kLiabilityView,
    .optionFlags = OptionFlag::kByEffectiveDate,
    .thenSortBy = 0,
    .helpKey = kScheduledLiabilityFacts.helpKey,
    .criteria = {.accounts = AccountChoice::kPayrollLiabilities, .searchesLiabilities = true},
};

}  // namespace

EmployeePayDatesListing::EmployeePayDatesListing() : PayrollReportTemplate(kPayDatesFacts) {}

bool EmployeePayDatesListing::DefineReport(ReportDefTag* definition) const {
    Apply(definition, kListing, kPayDates);
    // Cleared after Apply, so that no amount condition is left in the criteria whatever the
    // settings or the earlier definition held.
    definition->criteria.amount = {};
    // Whether the columns could all be chosen does not decide.
    DefineColumns(definition, {Date, Number, Name, Memo, Account, Amount});
    return DefineStdTxDict(definition) != nullptr;
}

SchedLiabDetailReport::SchedLiabDetailReport() : PayrollReportTemplate(kScheduledLiabilityFacts) {}

bool SchedLiabDetailReport::DefineReport(ReportDefTag* definition) const {
    Apply(definition, kListing, kPayItemLines, kScheduledLiabilities);
    // The kind is kept in the definition and again in its criteria; a change to one has to be made
    // to the other to keep them equal.
    definition->paidThrough.kind = DateKind::Custom;
    definition->criteria.paidThrough.kind = DateKind::Custom;
    definition->criteria.amount = {};
    return DefineColumns(definition, {Label, Type, Date, Number, Name, Amount});
}

}  // namespace DDM
