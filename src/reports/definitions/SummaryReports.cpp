/*
 * Fills the definitions of three summary reports: payroll by employee, payroll liabilities and
 * employee earnings. Each creator puts its own table on top of kSummary, and the liability one
 * also works out a date range from the system date. The parent argument is unused, and each
 * creator returns true.
 */
#include "reports/definitions/ReportSettings.h"

#include <tamsel/reports/ReportDefinitions.h>

#include <velquin/base/Clock.h>

namespace {

// Sets no axes and no dates, so a table applied after it has to supply those, or the definition
// keeps what it had.
constexpr ReportSettings kSummary{
    .rowInterval = 1, .columnInterval = 1, .basis = 0, .detailStyle = 0, .kind = ReportKind::Summary};

constexpr ReportSettings kPayrollSummary{
    .rowAxis = AxisId::PaySummary,
    .columnAxis = AxisId::ByEmployee,
    .subColumnAxis = AxisId::HoursAndAmount,
    .summaryStyle = kPayrollSummaryStyle,
    .dates = DateKind::ThisYear,
    .subColumnStyle = kHoursAndAmountStyle,
    .drillDown = ReportType::TransByPayItem,
    .layoutFlags = LayoutFlag::kLandscape,
    .helpKey = "HAP_RPT_PAY_EMP_PAY_SUMM",
    .criteria = {.names = NameChoice::kEmployees, .searchesWages = true},
};

// Holds no dates on purpose of layering: a constant table cannot carry a range that depends on
// today, so VelPRptCreateLiab writes it after Apply.
constexpr ReportSettings kLiabilityBalances{
    .rowAxis = AxisId::PayLiabilities,
    .columnAxis = AxisId::None,
    .summaryStyle = kPayrollSummaryStyle,
    .drillDown = ReportType::TransByLiabilityItem,
    .layoutFlags = LayoutFlag::kLiabilityView,
    .optionFlags = OptionFlag::kByEffectiveDate,
    .fitsToPage = true,
    .helpKey = "HAP_REPORT_VELP_LIABILITY",
    .criteria = {.accounts = AccountChoice::kPayrollLiabilities, .searchesLiabilities = true},
};

constexpr ReportSettings kEmployeeEarnings{
    .rowAxis = AxisId::ByEmployee,
    .columnAxis = AxisId::PayItems,
    .dates = DateKind::SinceLastQuarter,
    .drillDown = ReportType::TransByPayItem,
    .helpKey = "HAP_REPORT_VELP_EMP_JOURNAL",
    .criteria = {.names = NameChoice::kEmployees, .payItemFlags = CritSelection::kAny, .searchesWages = true},
};

}  // namespace

bool VelPRptCreateSmry(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    Apply(definition, kSummary, kPayItemLines, kPayrollSummary);
    return true;
}

bool VelPRptCreateLiab(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    Apply(definition, kSummary, kPayItemLines, kLiabilityBalances);
    // In January that is last year: this one has no finished month yet.
    const DateType32 endOfLastMonth = MonthToDate(DateToMonth(GetSystemDate()) - 1, PeriodDay::Last);
    // The year is taken from endOfLastMonth and not from today, which keeps both ends in the same
    // year. In mid-March the range runs from the start of this year to the end of February; in
    // mid-January it covers the whole of last year.
    definition->paidThrough = CustomDates({BeginningOfYear(endOfLastMonth), endOfLastMonth});
    // The criteria hold their own copy of the range, so both have to be set together or the
    // definition and its filter would disagree.
    definition->criteria.paidThrough = definition->paidThrough;
    return true;
}

bool VelPRptCreateEmployeeJournal(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    // kPayItemLines is not applied here: kEmployeeEarnings asks for any payroll item itself, and
    // the kPayrollOnly flag is not added.
    Apply(definition, kSummary, kEmployeeEarnings);
    return true;
}
