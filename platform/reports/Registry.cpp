/*
 * Keeps the process-wide tables of axes, reports and supplier factories, and answers lookups from
 * them. Registration fills the maps through the two global functions at the end, while templates
 * stay with their own manager and are consulted next to the rows. Lookups go from what was
 * registered to what is built in, so a registration overrides a default.
 */
#include "reports/Registry.h"

#include "base/ProcessWide.h"
#include "reports/EngineAxes.h"
#include "reports/Texts.h"

#include <standin/reports/ReportCatalog.h>
#include <velquin/reports/ReportDefinitionTemplate.h>

#include <algorithm>

namespace standin {
namespace {

struct Registry {
    std::map<AxisId, AxisFuncTag> axes;
    std::map<ReportType, CreateReportFuncsTag> reports;
    std::vector<ReportSupplierFactory*> suppliers;
};

Registry& TheRegistry() { return ProcessWide<Registry>(); }

bool DefineTransactionDetail(ReportDefTag* definition, const ReportDefTag* /*parent*/) {
    using enum ColumnId;
    constexpr std::array kColumns{Label,   Type,          Date,    Number, Name,   Memo,   WorkersCompCode,
                                  Cleared, EffectiveDate, Account, Debit,  Credit, Balance};
    definition->dates.kind = DateKind::SinceLastMonth;
    definition->criteria.SetView(TViewBitset::All());
    // The standard dictionary is defined only if the column dictionary succeeded; either failure
    // makes the definition fail.
    return SetMemTxDict(definition, kColumns) && DefineStdTxDict(definition);
}

// Both functions hold the template by reference, so the registration must not be used after the
// template is gone. The finish step stays null, which the Report constructor treats as nothing to
// do.
ReportRegistration FromTemplate(const DDM::ReportDefinitionTemplate& report) {
    return {
        .define =
            [&report](ReportDefTag* definition, const ReportDefTag* /*parent*/) {
                // The kind is set before DefineReport, so the template can read or change it
                // there.
                definition->kind = report.GetTreeType();
                return report.DefineReport(definition);
            },
        .toolbar = [&report](const ReportDefTag* definition) { return report.CreateToolbar(definition); }};
}

}  // namespace

std::optional<ReportRegistration> FindReport(ReportType type) {
    // A row wins over a template of the same type, and both win over the transaction detail report
    // defined here.
    if (const auto row = TheRegistry().reports.find(type); row != TheRegistry().reports.end())
        return ReportRegistration{row->second.Define, row->second.Finish, row->second.Toolbar};
    const auto& templates = DDM::ReportDefinitionManager::Instance().Templates();
    if (const auto found = templates.find(type); found != templates.end())
        return FromTemplate(*found->second);
    if (type == ReportType::TransactionDetail)
        return ReportRegistration{DefineTransactionDetail, nullptr, DoTxRptToolbar};
    return std::nullopt;
}

const AxisFuncTag* FindAxis(AxisId id) {
    const auto found = TheRegistry().axes.find(id);
    // The pointer leads into the map. Adding other axes leaves it valid, but registering the same
    // id again changes what it points to.
    return found == TheRegistry().axes.end() ? FindEngineAxis(id) : &found->second;
}

void AddReportSupplier(ReportSupplierFactory* factory) { TheRegistry().suppliers.push_back(factory); }

std::unique_ptr<ReportSupplier> CreateSupplier(ReportDefTag& definition) {
    // Factories are asked in the order they were added, and the first one that returns a supplier
    // ends the search.
    for (ReportSupplierFactory* factory : TheRegistry().suppliers)
        if (std::unique_ptr<ReportSupplier> supplier = factory(definition)) return supplier;
    return std::make_unique<ReportSupplier>();
}

std::vector<ReportType> RegisteredReports() {
    std::vector<ReportType> types;
    for (const auto& row : TheRegistry().reports) types.push_back(row.first);
    for (const auto& entry : DDM::ReportDefinitionManager::Instance().Templates())
        types.push_back(entry.first);
    std::ranges::sort(types);
    return types;
}

std::vector<AxisFuncTag> RegisteredAxes() {
    std::vector<AxisFuncTag> axes;
    for (const auto& entry : TheRegistry().axes) axes.push_back(entry.second);
    return axes;
}

Util::TString ReportTitle(ReportType type) { return EngineText(kReportTitles, type); }

}  // namespace standin

// Stores a copy of the row under its id; a second row with the same id replaces the first.
void RptAxisListAdd(const AxisFuncTag* axis) { standin::TheRegistry().axes[axis->id] = *axis; }

void RptListAdd(const CreateReportFuncsTag* report) { standin::TheRegistry().reports[report->id] = *report; }
