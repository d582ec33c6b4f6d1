/*
 * Defines the workers' compensation reports: three summaries, a transaction detail and a list of
 * codes. Each class hands a constant set of facts to PayrollReportTemplate, and its DefineReport
 * fills the definition from tables. The summaries differ in facts and row axis and share
 * DefineSummary, while the detail report shares only kWorkersComp with them. The list report goes
 * another way: it is built from the code list and uses the element dictionary to find its fields.
 * HelpKey passes the key from the facts into the definition, so it is written down once.
 */
#include "reports/definitions/ReportSettings.h"
#include "reports/definitions/ReportTemplates.h"

namespace DDM {
namespace {

// The members not named here keep their defaults: transaction filters, the base's definition size,
// a date range, and no listing of paychecks.
constexpr TemplateFacts SummaryFacts(ReportType type, const char* command, const char* helpKey) {
    return {.type = type,
            .command = command,
            .helpKey = helpKey,
            .toolbar = DoSummaryToolbarNoColNoSort,
            .properties = PropertiesKind::Summary,
            .display = CRMDisplay::Kind::Summary,
            .displayLayout = 10131};
}

// PayrollReportTemplate keeps a reference to its facts and no copy, so they must outlive the
// report objects. A constant at namespace scope does; a temporary passed to the constructor would
// not.
constexpr TemplateFacts kSummaryFacts =
    SummaryFacts(ReportType::WorkersCompSummary, "velw:workers_comp_summary_report",
                 "HAP_REPORTS_STDREP_WORKERSCOMP_SUMMARY");
constexpr TemplateFacts kByEmployeeFacts =
    SummaryFacts(ReportType::WorkersCompByEmployee, "velw:workers_comp_summary_report_ee",
                 "HAP_REPORTS_STDREP_WORKERSCOMP_SUMMARY_EE");
constexpr TemplateFacts kByJobFacts =
    SummaryFacts(ReportType::WorkersCompByJob, "velw:workers_comp_summary_report_job",
                 "HAP_REPORTS_STDREP_WORKERSCOMP_SUMMARY_JOB");

constexpr TemplateFacts kDetailFacts{
    .type = ReportType::WorkersCompDetail,
    .command = "velw:workers_comp_detail_report",
    .helpKey = "HAP_REPORTS_STDREP_WORKERSCOMP_DETAIL",
    .toolbar = DoTxRptToolbar,
    .properties = PropertiesKind::Transactions,
    .display = CRMDisplay::Kind::Columns,
    .displayLayout = 10139,
};

// With a null toolbar, CreateToolbar returns null. The nonzero size replaces the base's, and
// turning hasDateRange off means that the HasDateRange property is not set, as codes are not
// listed by period.
constexpr TemplateFacts kListFacts{
    .type = ReportType::WorkersCompList,
    .command = "velw:workers_comp_list_report",
    .helpKey = "HAP_REPORTS_STDREP_WORKERSCOMP_LIST",
    .toolbar = nullptr,
    .properties = PropertiesKind::List,
    .display = CRMDisplay::Kind::Columns,
    .displayLayout = 10124,
    .filters = CRMFilters::Kind::List,
    .definitionSize = kListingDefinitionSize,
    .hasDateRange = false,
};

// Shared by the summaries and the detail report. It holds neither row axis nor report kind, so the
// tables applied after it must set both.
constexpr ReportSettings kWorkersComp{
    .rowInterval = 1,
    .columnAxis = AxisId::None,
    .columnInterval = 1,
    .dates = DateKind::LastMonth,
    .basis = 0,
    .footerStyle = kPayrollFooter,
    .sortBy = 0,
    .fitsToPage = true,
    .criteria = {.payItems = PayItemChoice::kEarnings},
};

// An explicit false is written, whereas leaving showsEachLine out would keep whatever the
// definition had.
constexpr ReportSettings kSummary{
    .subColumnAxis = AxisId::WorkersCompColumns,
    .summaryStyle = kWorkersCompSummaryStyle,
    .showsEachLine = false,
    .kind = ReportKind::Summary,
    .drillDown = ReportType::WorkersCompDetail,
    .layoutFlags = LayoutFlag::kCalculatedColumns,
};

// Limits the report to posted paychecks through postedOnly and the view. kPayItemLines is not
// applied with it, so the pay item criteria come from kWorkersComp alone.
constexpr ReportSettings kDetail{
    .rowAxis = AxisId::WorkersCompList,
    .subColumnAxis = AxisId::None,
    .showsEachLine = true,
    .detailStyle = 1,
    .kind = ReportKind::Transactions,
    .drillDown = ReportType::TransactionDetail,
    .layoutFlags = LayoutFlag::kJournalRules,
    .optionFlags = OptionFlag::kExpanded,
    .thenSortBy = 0,
    .sortDirection = 1,
    .criteria = {.postedOnly = true, .views = TViewBitset{TVIEW_PAYCHECK}},
};

constexpr std::int16_t kOpenBalanceCaption = 174;
constexpr std::int16_t kSalesPriceCaption = 166;

// The row axis and help key vary by report, so they go in a small table of their own. It is built
// for this call and is only read while Apply runs.
bool DefineSummary(ReportDefTag* definition, AxisId rows, const char* helpKey) {
    Apply(definition, kWorkersComp, kSummary, kPayItemLines,
          ReportSettings{.rowAxis = rows, .helpKey = helpKey});
    return true;
}

}  // namespace

WorkersCompSummaryReport::WorkersCompSummaryReport() : PayrollReportTemplate(kSummaryFacts) {}

bool WorkersCompSummaryReport::DefineReport(ReportDefTag* definition) const {
    return DefineSummary(definition, AxisId::WorkersCompSummary, HelpKey());
}

WorkersCompSummaryReportByEE::WorkersCompSummaryReportByEE() : PayrollReportTemplate(kByEmployeeFacts) {}

bool WorkersCompSummaryReportByEE::DefineReport(ReportDefTag* definition) const {
    return DefineSummary(definition, AxisId::WorkersCompByEmployee, HelpKey());
}

WorkersCompSummaryReportByJob::WorkersCompSummaryReportByJob() : PayrollReportTemplate(kByJobFacts) {}

bool WorkersCompSummaryReportByJob::DefineReport(ReportDefTag* definition) const {
    return DefineSummary(definition, AxisId::WorkersCompByJob, HelpKey());
}

WorkersCompDetailReport::WorkersCompDetailReport() : PayrollReportTemplate(kDetailFacts) {}

bool WorkersCompDetailReport::DefineReport(ReportDefTag* definition) const {
    using enum ColumnId;
    // The key comes in a separate table because kDetail is a constant, while HelpKey is read from
    // the report object.
    Apply(definition, kWorkersComp, kDetail, ReportSettings{.helpKey = HelpKey()});
    // The tests run from left to right and stop at the first failure, so widths are changed only
    // once the columns exist. After a failure the captions and attributes below are skipped, but
    // the settings from Apply remain in the definition.
    if (!DefineColumns(definition, {Label, Date, Type, Number, SourceName, PayItem, Amount, OvertimePremium,
                                    WorkersCompWages, Hours, WorkersCompRate, WorkersCompPremium,
                                    ModificationFactor, AdjustedPremium}) ||
        !ModColWidthStdTxDict(definition, BillingStatus, 0.75) ||
        !ModColWidthStdTxDict(definition, ServiceDate, 0.75))
        return false;
    SetCaption(definition, OpenBalance, kOpenBalanceCaption);
    SetCaption(definition, SalesPrice, kSalesPriceCaption);
    AddAttributes(definition, {Hours}, kTotals);
    // Takes away sorting by these five columns and leaves their other attributes as they are.
    // Amount, Hours and WorkersCompRate are not named, so they keep the sorting they were given.
    RemoveAttributes(
        definition,
        {OvertimePremium, WorkersCompWages, WorkersCompPremium, ModificationFactor, AdjustedPremium},
        TransDictEntry::kSortable);
    return true;
}

WorkersCompListReport::WorkersCompListReport() : PayrollReportTemplate(kListFacts) {}

bool WorkersCompListReport::DefineReport(ReportDefTag* definition) const {
    using enum ElementField;
    // kWorkersComp is not used: its dates, intervals and earnings filter are for transactions, and
    // this report lists codes.
    Apply(definition, {.kind = ReportKind::List, .fitsToPage = true, .helpKey = HelpKey()});
    // Comes before any use of filterBag or elementDictionary, and a failure returns before either
    // is dereferenced.
    if (!CreateListReport(definition, EdListTypeType::WorkersCompCode)) return false;
    // Keeps the codes whose IsHidden field is 0.
    definition->filterBag->Add({ComponentType::Element, IsHidden, 0});

    // Field ids are looked up at run time through the definition's own dictionary, so they cannot
    // be kept in a constant table as the other reports' columns are.
    const auto id = [definition](ElementField field) {
        return definition->elementDictionary->GetRunTimeFieldId(ComponentType::Element, field);
    };
    // The order matters: the dictionary is defined first, then two columns are widened, then the
    // seven columns are chosen. Each step, along with its id lookups, runs only if the one before
    // it succeeded.
    return DefineListReportTransDict(definition) &&
           ModColWidthListRptTransDict(definition, id(NextRate), 1.5) &&
           ModColWidthListRptTransDict(definition, id(Description), 3.0) &&
           SetMemEdListDict(definition,
                            std::array{kLabelFieldId, id(Name), id(CurrentRate), id(CurrentRateDate),
                                       id(NextRate), id(NextRateDate), id(Description)});
}

}  // namespace DDM
