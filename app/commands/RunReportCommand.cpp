#include "app/Console.h"
#include "app/Table.h"
#include "app/commands/Commands.h"
#include "app/reports/ReportPrinter.h"

#include <standin/reports/Report.h>
#include <standin/reports/ReportCatalog.h>
#include <velquin/base/Clock.h>

#include <string>
#include <vector>

namespace velhost {
namespace {

void ListReports(bool csv) {
    Table table{.columns = {{"ID"}, {"Title"}}};
    for (const ReportType type : standin::RegisteredReports())
        table.rows.push_back({std::to_string(static_cast<int>(type)), standin::ReportTitle(type).c_str()});
    if (csv) return PrintTable(table, csv);
    // One a line and nothing else, so that the first word of a line is the id to ask for.
    const std::vector<std::string> lines = AlignedLines(table);
    for (std::size_t i = kTitleLines; i < lines.size(); ++i) PrintConsoleLine(lines[i]);
}

/// Nothing leaves the report its own dates.
std::optional<ReportDates> DatesFrom(const Arguments& arguments) {
    const std::optional<DateType32> from = arguments.Date("--from");
    const std::optional<DateType32> to = arguments.Date("--to");
    if (to) return CustomDates({from.value_or(BeginningOfYear(*to)), *to});
    if (from) return CustomDates({*from, std::max(*from, GetSystemDate())});
    return std::nullopt;
}

void RunReport(Host& host, const Arguments& arguments) {
    const std::optional<int> id = arguments.Number("ID");
    const std::optional<ReportDates> dates = DatesFrom(arguments);
    if (!id && dates) throw UsageError("--from and --to need the ID of a report");
    if (!id) return ListReports(host.GetSettings().csv);

    host.OpenCompany();
    standin::Report report(ReportType{*id}, {.dates = dates});
    PrintReport(report.Run(), host.GetSettings().csv);
}

}  // namespace

Command RunReportCommand() {
    using enum Parameter::Kind;
    return {"report",
            "Run a report, or list them all",
            {{"ID", Optional, "The report's number"},
             {"--from", Optional, "The first day, as YYYY-MM-DD (with --to alone: 1 January of its year)"},
             {"--to", Optional, "The last day, as YYYY-MM-DD (with --from alone: today)"}},
            RunReport};
}

}  // namespace velhost
