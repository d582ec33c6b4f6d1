/*
 * Builds the reports that list payroll transactions line by line, and opens the quick report of a
 * payroll item. A creator applies kListing first, then a table for its family (kByItem,
 * kItemDetail or kJournal) and then its own, so the most specific value wins. Those that can be
 * opened from another report next take over the parent's liability view. Columns come after that,
 * and changes to column attributes come last because they need the dictionary that DefineColumns
 * creates. A false result means that the preferences were not available or a column could not be
 * set up.
 */
#include "reports/definitions/ReportSettings.h"

#include <tamsel/reports/ReportDefinitions.h>

#include <velquin/company/Preferences.h>
#include <velquin/payroll/CDispCalcPayrollTax.h>
#include <velquin/reports/ReportWindows.h>

namespace {

using enum ColumnId;

constexpr std::int16_t kCostPriceCaption = 131;

constexpr TViewBitset kPayrollViews{TVIEW_PAYCHECK,   TVIEW_LIABCHECK,  TVIEW_BEGINBALCHECK,
                                    TVIEW_LIABADJUST, TVIEW_CARRYOVER,  TVIEW_EFPLIABCHECK,
                                    TVIEW_PRIORPMT,   TVIEW_REFUNDCHECK};
// These are kPayrollViews without TVIEW_LIABCHECK and TVIEW_EFPLIABCHECK, six views out of eight.
// A view added to one set has to be considered for the other by hand.
constexpr TViewBitset kViewsButLiabilityChecks{TVIEW_PAYCHECK,  TVIEW_BEGINBALCHECK, TVIEW_LIABADJUST,
                                               TVIEW_CARRYOVER, TVIEW_PRIORPMT,      TVIEW_REFUNDCHECK};

// Says nothing about the row axis, dates, summary style or detail style; what the later tables
// omit as well stays as it was in the definition.
constexpr ReportSettings kListing{
    .rowInterval = 1,
    .columnAxis = AxisId::None,
    .columnInterval = 1,
    .basis = 0,
    .kind = ReportKind::Transactions,
    .sortDirection = 1,
};

/// What the reports that a summary drills down to have in common.
constexpr ReportSettings kByItem{
    .summaryStyle = kNoSummaryStyle,
    .dates = DateKind::YearToDate,
    .criteria = {.payItemFlags = CritSelection::kAny, .searchesLines = true, .searchesWages = true},
};

// Unlike kByItem, this searches liabilities instead of wages and is limited to payroll
// transactions. It also leaves dates and summary style to the report's own table.
constexpr ReportSettings kItemDetail{
    .detailStyle = 0,
    .criteria = {.flags = TCritEditTag::kPayrollOnly,
                 .payItemFlags = CritSelection::kAny,
                 .searchesLines = true,
                 .searchesLiabilities = true},
};

// Filters by transaction view and sets no payroll item criteria, so the journals are not narrowed
// to lines that have an item.
constexpr ReportSettings kJournal{
    .summaryStyle = kNoSummaryStyle,
    .detailStyle = 0,
    .criteria = {.flags = TCritEditTag::kPayrollOnly, .views = kPayrollViews},
};

constexpr ReportSettings kPayItemQuickReport{
    .rowAxis = AxisId::PayItems,
    .dates = DateKind::YearToDate,
    .layoutFlags = LayoutFlag::kLiabilityView,
    .helpKey = "HAP_REPORT_VELP_QR_PAY_ITEM",
};

constexpr ReportSettings kTransByPayItem{
    .rowAxis = AxisId::PayItems,
    .helpKey = "HAP_REPORT_VELP_TRANS_BY_PAY_ITEM",
};

// The liability view given here is what a report without a parent gets; with a parent,
// InheritLiabilityView replaces it. The kPayrollOnly flag is needed because kByItem does not set
// it.
constexpr ReportSettings kTransByLiabilityItem{
    .rowAxis = AxisId::PayLiabilityItems,
    .layoutFlags = LayoutFlag::kLiabilityView,
    .optionFlags = OptionFlag::kByEffectiveDate,
    .helpKey = "HAP_REPORT_VELP_TRANS_BY_PAY_LIABILITY_ITEM",
    .criteria = {.flags = TCritEditTag::kPayrollOnly},
};

constexpr ReportSettings kTransByW2Item{
    .rowAxis = AxisId::W2PayItems,
    .helpKey = "HAP_REPORT_VELP_TRANS_BY_W2_PAY_ITEM",
};

constexpr ReportSettings kPayItemDetail{
    .rowAxis = AxisId::PayItems,
    .summaryStyle = kNoSummaryStyle,
    .dates = DateKind::SinceLastQuarter,
    .optionFlags = OptionFlag::kExpanded,
    .helpKey = "HAP_RPT_PAY_EMP_ITEM_DETAIL",
};

constexpr ReportSettings kTransactionJournal{
    .rowAxis = AxisId::ByTransaction,
    .dates = DateKind::SinceLastMonth,
    .layoutFlags = LayoutFlag::kJournalRules,
    .fitsToPage = true,
    .helpKey = "HAP_REPORT_VELP_TRANS_JOURNAL",
    .criteria = {.detail = LineDetail::AllButSourceLine},
};

constexpr ReportSettings kTransByPayee{
    .rowAxis = AxisId::ByName,
    .dates = DateKind::SinceLastQuarter,
    .thenSortBy = 0,
    .helpKey = "HAP_REPORT_VELP_TRANS",
    .criteria = {.detail = LineDetail::SourceLine},
};

constexpr ReportSettings kEmployeeStateTaxes{
    .rowAxis = AxisId::ByEmployee,
    .summaryStyle = kNoSummaryStyle,
    .dates = DateKind::LastQuarter,
    .thenSortBy = 0,
    .fitsToPage = true,
    .helpKey = "HAP_REPORT_VELP_EM_STATE_TAXES_DETAIL",
    .criteria = {.payItems = PayItemChoice::kStateTaxes},
};

constexpr ReportSettings kPayrollDetailReview{
    .rowAxis = AxisId::PayItemsByName,
    .summaryStyle = kNoSummaryStyle,
    .dates = DateKind::YearToDate,
    .fitsToPage = true,
    .helpKey = "HAP_RPT_PAY_EMP_DETAIL_REVIEW",
    .criteria = {.views = kViewsButLiabilityChecks},
};

constexpr ColumnList kTaxedLineColumns{Label,    Type,           Date,   Number, Name, IncomeSubjectToTax,
                                       WageBase, WagesOverLimit, Amount, Balance};
constexpr ColumnList kWageColumns{IncomeSubjectToTax, WageBase, WagesOverLimit};

/// A report that is opened from another shows its amounts the same way.
void InheritLiabilityView(ReportDefTag* definition, const ReportDefTag* parent) {
    // Without a parent, the bit set by the tables stands. With one, the bit is cleared first,
    // since merging alone could never switch it off: kTransByLiabilityItem sets it, and a parent
    // without it must end up with a child without it. Other layout flags are untouched. This has
    // to run after Apply, which would otherwise merge the table's bit back in.
    if (!parent) return;
    definition->layoutFlags &= ~LayoutFlag::kLiabilityView;
    definition->layoutFlags |= parent->layoutFlags & LayoutFlag::kLiabilityView;
}

// Totals are written to the dictionary entries even when choosing the columns failed, and the
// result still reports that failure. The entries are adjusted whether or not the report's list
// names them: the W-2 list, for one, has neither Hours nor the wage columns.
bool DefineColumnsWithWageTotals(ReportDefTag* definition, ColumnList columns) {
    const bool defined = DefineColumns(definition, columns);
    AddAttributes(definition, kWageColumns, kTotals);
    AddAttributes(definition, {Hours}, kTotals);
    return defined;
}

void AdjustReviewColumns(ReportDefTag* definition) {
    // The loop below dereferences the dictionary, so this test is needed here even though the
    // helpers make their own.
    if (!definition->dictionary) return;
    // This has to come first. It takes kOncePerTransaction from every column, and the next step
    // gives it back to three of them; in the other order those three would lose it too. Other bits
    // survive the loop, which is why unwanted totals are removed separately.
    for (auto& [column, entry] : *definition->dictionary)
        entry.attributes =
            (entry.attributes & ~TransDictEntry::kOncePerTransaction) | TransDictEntry::kFixedInPlace;
    AddAttributes(definition, {Icon, TransactionNumber, Date}, TransDictEntry::kOncePerTransaction);
    AddAttributes(definition, kWageColumns, kTotals);
    RemoveAttributes(definition, {CalculatedTax, TaxDifference}, kTotals);
    SetCaption(definition, CostPrice, kCostPriceCaption);
}

}  // namespace

bool VelPRptCreatePayItemQR(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    // None of these tables writes a summary style, so the definition's own is kept. The parent is
    // ignored, so the liability view set by kPayItemQuickReport stays on.
    Apply(definition, kListing, kItemDetail, kPayItemQuickReport);
    return DefineColumns(definition, {Label, Type, Date, Number, SourceName, Amount});
}

bool VelPRptCreateTransByPayItem(ReportDefTag* definition, const ReportDefTag* parent) {
    Apply(definition, kListing, kByItem, kTransByPayItem);
    InheritLiabilityView(definition, parent);
    return DefineColumnsWithWageTotals(definition, kTaxedLineColumns);
}

bool VelPRptCreateTransByPayLiabItem(ReportDefTag* definition, const ReportDefTag* parent) {
    Apply(definition, kListing, kByItem, kTransByLiabilityItem);
    // Runs after Apply so that a parent showing no liability view overrides the bit that
    // kTransByLiabilityItem has just set.
    InheritLiabilityView(definition, parent);
    return DefineColumnsWithWageTotals(definition, kTaxedLineColumns);
}

bool VelPRptCreateTransByW2PayItem(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    Apply(definition, kListing, kByItem, kTransByW2Item);
    return DefineColumnsWithWageTotals(definition, {Label, Type, Date, Number, Name, Amount, Balance});
}

bool VelPW2TransRptFinishCreate(ReportDefTag* definition, const void* payload, const char* /*text*/) {
    // The payload arrives untyped and is copied as raw bytes, so both sides must agree on its
    // size. A change to W2Selection that alters it stops the build here.
    static_assert(sizeof(W2Selection) == 84);
    // A null payload keeps the selection already in the definition and is not an error.
    if (payload) std::memcpy(&definition->w2Selection, payload, sizeof(W2Selection));
    return true;
}

bool VelPRptCreateItemDetail(ReportDefTag* definition, const ReportDefTag* parent) {
    Apply(definition, kListing, kItemDetail, kPayItemDetail);
    InheritLiabilityView(definition, parent);
    return DefineColumnsWithWageTotals(definition,
                                       {Label, Number, Date, SourceName, PayItem, Type, WageBase, Amount});
}

bool VelPRptCreateTransJournal(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    // Checked before Apply, so without preferences the definition is returned unchanged.
    if (!PrefGetPrefHandle()) return false;
    Apply(definition, kListing, kJournal, kTransactionJournal);
    return DefineColumns(definition, {Date, Number, Type, SourceName, PayItem, WageBase, Amount},
                         ItemDescription, 2.5);
}

bool VelPRptCreateTrans(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    if (!PrefGetPrefHandle()) return false;
    // kTransByPayee asks for the source line, where kTransactionJournal asks for all the others.
    // The two journals share their transaction views and differ in which lines of them they show.
    Apply(definition, kListing, kJournal, kTransByPayee);
    return DefineColumns(definition, {Label, Date, Name, Number, Type, Memo, Account, Amount});
}

bool VelPRptEmployeeStateTaxesDetail(ReportDefTag* definition, const ReportDefTag* parent) {
    Apply(definition, kListing, kItemDetail, kEmployeeStateTaxes);
    InheritLiabilityView(definition, parent);
    const bool defined = DefineColumns(
        definition, {Label, SourceName, StateWorked, Date, PayItem, IncomeSubjectToTax, WageBase, Amount},
        ItemDescription, 3.0);
    // Only the wage columns get totals here. DefineColumnsWithWageTotals would add them to Hours
    // as well.
    AddAttributes(definition, kWageColumns, kTotals);
    return defined;
}

bool VelPRptCreateYtdEmpPItemDetail(ReportDefTag* definition, const ReportDefTag* parent) {
    static constexpr ColumnList kPlain{Label, Date,  TransactionNumber, IncomeSubjectToTax, WageBase,
                                       Rate,  Amount};
    // Adds TaxRate, EffectiveRate, CalculatedTax and TaxDifference to the seven plain columns,
    // making eleven.
    static constexpr ColumnList kWithCalculatedTax{
        Label, Date,   TransactionNumber, TaxRate,      IncomeSubjectToTax, WageBase, EffectiveRate,
        Rate,  Amount, CalculatedTax,     TaxDifference};
    Apply(definition, kListing, kItemDetail, kPayrollDetailReview);
    InheritLiabilityView(definition, parent);
    const bool defined =
        DefineColumns(definition, CDispCalcPayrollTax::DisplayCalcPayrollTax() ? kWithCalculatedTax : kPlain,
                      Modified, 1.5);
    // Runs even if a column failed, and the earlier result is what the caller gets. It must follow
    // DefineColumns, because without a dictionary it does nothing.
    AdjustReviewColumns(definition);
    return defined;
}

HWND RptQuickPayItem(const CCPayItem& item) {
    // The criteria belong to this function and are released when it returns, so the pointer given
    // to RptQuick2 is valid for the length of that call. If none can be created, no report is
    // opened and the result is null.
    const std::unique_ptr<TCritEditTag> criteria = TCritEditNew();
    if (!criteria) return nullptr;
    criteria->flags |= TCritEditTag::kPayrollOnly;
    criteria->dates.kind = DateKind::YearToDate;
    criteria->postedOnly = true;
    criteria->searchesLiabilities = true;
    // Narrows the report to this one item, found by its record number in the payroll item list.
    // The tables in VelPRptCreatePayItemQR set pay item flags but no choice, so applying them does
    // not overwrite one.
    criteria->payItem.choice = ElementChoice(GetPayItemListPtr(), item.GetRecNum());
    return RptQuick2(ReportType::PayItemQuickReport, criteria.get());
}
