/*
 * Builds the pay change and state retirement listings and shows a one-time introduction for each.
 * A creator first asks CPayChangeDCEConfig whether its report is available, then applies the
 * shared kWideListing, the pay item limit and its own table, and last chooses the columns. The
 * Finish functions leave the layout alone: they pass the definition to IntroduceOnce, which
 * records a shown message in the definition's flags.
 */
#include "reports/definitions/ReportSettings.h"

#include <tamsel/reports/CPayChangeDCEConfig.h>
#include <tamsel/reports/ReportDefinitions.h>

#include <velquin/forms/OneTimeMessage.h>

// The reports that a remote switch can turn off: pay changes and state retirement.

namespace {

using enum ColumnId;

constexpr Util::LogChannel kPayChangeLog{"prptpaychange", Util::LogLevel::Warning, Util::LogEvent::General};
constexpr Util::LogChannel kStateRetirementLog{"prptstateretirement", Util::LogLevel::Warning,
                                               Util::LogEvent::General};

constexpr MessageId kPayChangeIntroduction{2624};
constexpr MessageId kStateRetirementIntroduction{2669};

// Leaves columnInterval as the definition has it. The kLandscape bit is merged in, so a table
// applied later can add layout flags but cannot take this one away.
constexpr ReportSettings kWideListing{
    .rowInterval = 1,
    .columnAxis = AxisId::None,
    .summaryStyle = kNoSummaryStyle,
    .basis = 0,
    .detailStyle = 0,
    .kind = ReportKind::Transactions,
    .layoutFlags = LayoutFlag::kLandscape,
    .sortDirection = 1,
};

// The choice of earnings and the kAny flag from kPayItemLines go to separate members of the pay
// item criteria, so both hold whichever table comes first.
constexpr ReportSettings kPayChanges{
    .rowAxis = AxisId::ByEmployee,
    .dates = DateKind::LastTwelveMonths,
    .footerStyle = kPayrollFooter,
    .sortBy = 10,
    .thenSortBy = 10,
    .flags = ReportFlag::kCanSortRows,
    .fitsToPage = true,
    .helpKey = "HAP_REPORT_PAYROLL_PAY_CHANGES",
    .criteria = {.payItems = PayItemChoice::kEarnings,
                 .detail = LineDetail::AllButSourceLine,
                 .searchesWages = true,
                 .searchesLiabilities = true,
                 .views = TViewBitset{TVIEW_PAYCHECK}},
};

constexpr ReportSettings kStateRetirement{
    .rowAxis = AxisId::None,
    .dates = DateKind::SinceLastQuarter,
    .optionFlags = OptionFlag::kFlatNames,
    .helpKey = "HAP_RPT_ORPAYROLL",
    .criteria = {.searchesLines = true, .searchesLiabilities = true},
};

// The flag stops a second message for this definition, and OneTimeMessageAsked stops one that was
// already dealt with elsewhere. In that second case the flag stays unset, so the next call asks
// OneTimeMessageAsked again.
void IntroduceOnce(ReportDefTag* definition, MessageId message) {
    if ((definition->flags & ReportFlag::kOneTimeMessageShown) || OneTimeMessageAsked(message)) return;
    OneTimeMessage(message);
    definition->flags |= ReportFlag::kOneTimeMessageShown;
}

}  // namespace

bool VelPRptPayChangeDetail(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    const CPayChangeDCEConfig* switches = CPayChangeDCEConfig::GetInstance();
    // Tested before anything is written, so a report that is switched off, or a missing
    // configuration instance, leaves the definition as it was.
    if (!switches || !switches->IsFeaturePayChangeReportAvailable()) return false;

    Apply(definition, kWideListing, kPayItemLines, kPayChanges);
    if (DefineColumns(definition,
                      {PayDate, PayPeriod, PayItem, PreviousRate, CurrentRate, PayChange, AmountPaid, Memo,
                       RateComments},
                      Address, 2.0))
        return true;
    // The tables have been applied by now, so this false comes with a changed definition, unlike
    // the one returned by the switch test above.
    Util::Log(kPayChangeLog)("VelPRptPayChangeDetail: Error creating report!");
    return false;
}

bool FinishPayChangeReport(ReportDefTag* definition, const void* /*payload*/, const char* /*text*/) {
    IntroduceOnce(definition, kPayChangeIntroduction);
    return true;
}

bool VelPRptStateRetirementDetail(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    const CPayChangeDCEConfig* switches = CPayChangeDCEConfig::GetInstance();
    if (!switches ||
        !switches->IsFeatureReportAvailable(CPayChangeDCEConfig::STATE_RETIREMENT_REPORT_FEATURE_ENABLED))
        return false;

    Apply(definition, kWideListing, kPayItemLines, kStateRetirement);
    if (DefineColumns(definition, {FirstName, LastName, StateWorked, AccountNumber, Contribution}))
        return true;
    Util::Log(kStateRetirementLog)("VelPRptStateRetirement: Error creating report!");
    return false;
}

bool FinishStateRetirementReport(ReportDefTag* definition, const void* /*payload*/, const char* /*text*/) {
    // A definition of another type gets no message and still counts as finished, since the result
    // is true either way.
    if (IsStateRetirementReport(definition->type)) IntroduceOnce(definition, kStateRetirementIntroduction);
    return true;
}
