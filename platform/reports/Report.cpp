/*
 * Turns a report type into a definition and the definition into a table. The constructor looks up
 * the registration, lets it define the report, applies the caller's criteria and dates, and then
 * picks a supplier. Run lays out a list directly, or builds the axes, selects the lines and hands
 * both to a summary or transaction layout. The row and column axes outlive the run because
 * DrillDown translates a cell back into criteria through them.
 */
#include "reports/Layouts.h"
#include "reports/Registry.h"
#include "reports/Texts.h"

#include <standin/company/CompanyFile.h>
#include <standin/reports/Report.h>
#include <standin/reports/ReportCatalog.h>
#include <velquin/base/Clock.h>
#include <velquin/company/Preferences.h>
#include <velquin/forms/Constrictors.h>

namespace standin {
namespace {

ReportRegistration RegistrationOf(ReportType type) {
    std::optional<ReportRegistration> registration = FindReport(type);
    if (!registration) Refuse(Phrase::NoSuchReport, {NumberText(type)});
    return std::move(*registration);
}

// A closed section gives a reason, and the refusal then says that the report is switched off;
// otherwise it only says that it cannot be created.
[[noreturn]] void RefuseToCreate(ReportType type) {
    Util::TString reason;
    if (type == ReportType::PayChange)
        reason = WhySectionIsClosed(FindSectionByWellKnownID(AWellKnownID::PayChangeReports));
    if (IsStateRetirementReport(type))
        reason = WhySectionIsClosed(FindSectionByWellKnownID(AWellKnownID::StateRetirementReports));
    Refuse(reason.IsEmpty() ? Phrase::CannotCreate : Phrase::SwitchedOff, {NumberText(type), reason});
}

// A report has two date fields, and paidThrough governs unless it is AllDates. Reading and writing
// both go through here, so a caller's dates land in the field that is later resolved.
auto& DatesInForce(auto& definition) {
    return definition.paidThrough.kind == DateKind::AllDates ? definition.dates : definition.paidThrough;
}

void Narrow(CritSelection& own, const CritSelection& given) {
    // A choice of 0 leaves the report's own in place, and flags can only be added. Own choice 2
    // with flags 1, narrowed by choice 0 with flags 4, gives choice 2 with flags 5.
    if (given.choice != 0) own.choice = given.choice;
    own.flags |= given.flags;
}

void Narrow(ReportDefTag& definition, const TCritEditTag& given) {
    TCritEditTag& own = definition.criteria;
    if (given.accounts != 0) own.accounts = given.accounts;
    own.flags |= given.flags;
    Narrow(own.name, given.name);
    Narrow(own.payItem, given.payItem);
    Narrow(own.workersCompCode, given.workersCompCode);
    Narrow(own.lineName, given.lineName);
    if (given.dates.kind != DateKind::AllDates) DatesInForce(definition) = given.dates;
}

std::vector<Util::TString> HeaderLines(const ReportDefTag& definition, DateRange dates) {
    const ReportHeader& header = definition.header;
    std::vector<Util::TString> lines;
    if (const PrefsTag* preferences = PrefGetPrefHandle(); preferences && header.showsCompanyName)
        lines.push_back(preferences->GetCompanyName());
    lines.push_back(header.showsReportNumber
                        ? Say(Phrase::NumberedTitle, {header.title, NumberText(definition.type)})
                        : header.title);
    if (definition.kind != ReportKind::List) {
        // Reads the toolbar through the display, so the display must be attached to the definition
        // before this runs.
        const ToolbarTag* toolbar = definition.display->toolbar;
        const bool isPaidThrough = toolbar && toolbar->dates == ToolbarTag::Dates::PaidThrough;
        lines.push_back(isPaidThrough ? Say(Phrase::PaidThrough, {DescribeDates(dates)})
                                      : DescribeDates(dates));
    }
    if (header.showsDatePrepared)
        lines.push_back(Say(Phrase::Prepared, {DateToString(GetSystemDate(), YearFormat::Long)}));
    std::erase(lines, "");
    return lines;
}

/// Marks a report as being built, for as long as it lives.
class Building {
public:
    // The destructor clears the flag, so it does not stay set when a run ends in an exception.
    explicit Building(ReportDisplayTag& display) : m_display(display) {
        m_display.statusFlags |= ReportDisplayTag::kBeingBuilt;
    }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
    ~Building() { m_display.statusFlags &= ~ReportDisplayTag::kBeingBuilt; }

private:
    ReportDisplayTag& m_display;
};

}  // namespace

Report::Report(ReportType type, const ReportOptions& options)
    : m_registration(std::make_unique<ReportRegistration>(RegistrationOf(type))),
      m_definition{.type = type, .header = {.title = ReportTitle(type)}} {
    if (!m_registration->define(&m_definition, options.parent)) RefuseToCreate(type);
    if (options.criteria) Narrow(m_definition, *options.criteria);
    // Comes after the criteria, so dates given as an option win over dates inside the criteria.
    if (options.dates) DatesInForce(m_definition) = *options.dates;
    // A zero end date means an open end and is not compared with the start.
    if (const auto [from, to] = Dates(); !to.IsZero() && to < from)
        Refuse(Phrase::EndsBeforeItBegins, {DateToIsoString(from), DateToIsoString(to)});
    // Runs after criteria and dates are applied, so the finish step sees the definition as
    // narrowed and with its dates checked.
    if (m_registration->finish && !m_registration->finish(&m_definition, options.payload, nullptr))
        RefuseToCreate(type);

    // Must come before RefreshToolbar, whose builder is handed this definition.
    m_definition.display = &m_display;
    RefreshToolbar();
    m_supplier = CreateSupplier(m_definition);
}

Report::~Report() = default;

// Resolved anew at each call, so a relative period such as LastMonth follows the system date.
DateRange Report::Dates() const { return ResolveDates(DatesInForce(m_definition)); }

void Report::RefreshToolbar() {
    m_display.toolbar = m_registration->toolbar ? m_registration->toolbar(&m_definition) : nullptr;
}

ReportTable Report::Run() {
    const Building building(m_display);
    ReportTable table = m_definition.kind == ReportKind::List ? LayOutList(m_definition) : RunOverLines();
    table.header = HeaderLines(m_definition, Dates());
    // A line or a figure that could not be read is missing from the table without a word: no report of it.
    if (const std::optional<std::string> failed = FailedRead())
        throw std::runtime_error("The report is not shown: the company file could not be read (" + *failed +
                                 ").");
    return table;
}

ReportTable Report::RunOverLines() {
    const DateRange dates = Dates();
    const auto request = [&](AxisRole role) {
        return AxisDefTag{&m_definition, role, GetNameListPtr(), dates};
    };
    // Kept as members for DrillDown and replaced on each run. The sub-column axis is needed only
    // for the layout and ends with this call.
    m_rows = std::make_unique<Axis>(m_definition.rowAxis, request(AxisRole::Row));
    m_columns = std::make_unique<Axis>(m_definition.columnAxis, request(AxisRole::Column));
    Axis subColumns(m_definition.subColumnAxis, request(AxisRole::SubColumn));
    const std::array axes{m_rows.get(), m_columns.get(), &subColumns};

    TCritType criteria;
    // All three axes add their conditions to one set of criteria before the lines are selected.
    // The axes are told to clear theirs once the selection has been constructed.
    for (Axis* axis : axes) axis->SetTCrit(criteria);
    const LineSelection lines(m_definition, dates, std::move(criteria), *m_supplier);
    for (Axis* axis : axes) axis->ClearTCrit();

    // The supplier is told the dates before the reader that draws on it is made.
    m_supplier->StartRun(dates);
    CellReader cells(lines, *m_supplier);
    return m_definition.kind == ReportKind::Summary
               ? LayOutSummary(lines, cells, *m_rows, *m_columns, subColumns)
               : LayOutTransactions(m_definition, lines, cells, *m_rows);
}

std::unique_ptr<Report> Report::DrillDown(const ReportRow& row, const ReportColumn& column) const {
    TCritEditTag criteria = m_definition.criteria;
    // Fixes a relative period to its actual days, so the detail covers the same range whatever
    // period the new report defines for itself.
    criteria.dates = CustomDates(Dates());
    // Needs a summary that has been run, since the axes do not exist before. The row and then the
    // column each narrow the copied criteria, and either can refuse.
    if (m_definition.kind != ReportKind::Summary || !m_rows || !m_rows->SetQZ(criteria, row.node) ||
        !m_columns->SetQZ(criteria, column.node))
        Refuse(Phrase::NoDrillDown);
    return std::make_unique<Report>(m_definition.drillDown,
                                    ReportOptions{.criteria = &criteria, .parent = &m_definition});
}

}  // namespace standin
