#include "app/Errors.h"
#include "app/FormPrinter.h"
#include "app/panes/OpenPane.h"
#include "app/panes/Panes.h"
#include "fuzz/inputs/Inputs.h"
#include "fuzz/inputs/Workplace.h"

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>
#include <tamsel/diagnostics/DumpDataHelper.h>
#include <tamsel/diagnostics/VelPayrollYTDDump.h>
#include <tamsel/liabilities/FilingsAndPaymentsModel.h>

#include <standin/company/CompanyFile.h>
#include <standin/reports/Report.h>
#include <standin/reports/ReportCatalog.h>
#include <velquin/company/DBManager.h>
#include <velquin/company/EdList.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

// A change is one line of four fields, TABLE ROW COLUMN VALUE, with blanks between them:
//
//     es_paycheck_lineitem 17 amount_amt -99999999999999
//     15 3 2 NULL
//
// A table or column is a name, or a number that counts round the company's tables (by name) or the table's
// columns (in order). The row counts round the table's rows in rowid order, or is * for all of them. The
// value is NULL, an integer, a real, or else the text up to the end of the line; a column of - deletes the
// row instead. A change that SQLite refuses, or that names nothing, is left out.
namespace fuzz {
namespace {

std::vector<std::string> TableNames(SQLite::Database& database) {
    SQLite::Statement query(database,
                            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                            "'sqlite%' ORDER BY name");
    std::vector<std::string> names;
    while (query.executeStep()) names.push_back(query.getColumn(0).getString());
    return names;
}

std::vector<std::string> ColumnNames(SQLite::Database& database, const std::string& table) {
    SQLite::Statement query(database, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    query.bind(1, table);
    std::vector<std::string> names;
    while (query.executeStep()) names.push_back(query.getColumn(0).getString());
    return names;
}

std::optional<std::int64_t> Integer(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

/// A name of the list, or a number that counts round it.
std::optional<std::string> Pick(const std::vector<std::string>& names, std::string_view field) {
    if (names.empty()) return std::nullopt;
    if (const auto number = Integer(field)) {
        const auto count = static_cast<std::int64_t>(names.size());
        return names[static_cast<std::size_t>((*number % count + count) % count)];
    }
    const auto found = std::ranges::find(names, field);
    return found == names.end() ? std::nullopt : std::optional(*found);
}

std::string_view TakeField(std::string_view& line) {
    const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
    line.remove_prefix(start);
    const std::string_view field = line.substr(0, line.find_first_of(" \t"));
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    return field;
}

void BindValue(SQLite::Statement& statement, std::string_view value) {
    if (value == "NULL") return statement.bind(":value");
    if (const auto number = Integer(value)) return statement.bind(":value", *number);
    const std::string text(value);
    char* end = nullptr;
    const double real = std::strtod(text.c_str(), &end);
    if (!text.empty() && end == text.c_str() + text.size()) return statement.bind(":value", real);
    statement.bind(":value", text);
}

void Change(SQLite::Database& database, const std::vector<std::string>& tables, std::string_view line) {
    const auto table = Pick(tables, TakeField(line));
    const std::string_view row = TakeField(line);
    const std::string_view column = TakeField(line);
    if (!table) return;
    const std::string quoted = "\"" + *table + "\"";
    const bool isDelete = column == "-";
    const bool isEveryRow = row == "*";

    std::int64_t offset = 0;
    if (!isEveryRow) {
        const std::int64_t count = database.execAndGet("SELECT count(*) FROM " + quoted).getInt64();
        const auto number = Integer(row);
        if (count == 0 || !number) return;
        offset = (*number % count + count) % count;
    }
    const auto name = isDelete ? std::nullopt : Pick(ColumnNames(database, *table), column);
    if (!isDelete && !name) return;

    const std::string selected = isEveryRow ? ""
                                            : " WHERE rowid = (SELECT rowid FROM " + quoted +
                                                  " ORDER BY rowid LIMIT 1 OFFSET :offset)";
    SQLite::Statement statement(database,
                                isDelete ? "DELETE FROM " + quoted + selected
                                         : "UPDATE " + quoted + " SET \"" + *name + "\" = :value" + selected);
    if (!isDelete) BindValue(statement, line);
    if (!isEveryRow) statement.bind(":offset", offset);
    statement.exec();
}

void AlterCompany(const std::string& path, std::string_view changes) {
    SQLite::Database database(path, SQLite::OPEN_READWRITE);
    const std::vector<std::string> tables = TableNames(database);
    while (!changes.empty()) {
        const std::string_view line = changes.substr(0, changes.find('\n'));
        changes.remove_prefix(std::min(line.size() + 1, changes.size()));
        try {
            Change(database, tables, line);
        } catch (const SQLite::Exception&) {
            // A constraint of the schema refused it: such a file cannot be made.
        }
    }
}

/// Each pane, and each tab of a pane that has them, as the user would look at them.
void LookAtPanes(velhost::Host& host) {
    for (const velhost::PaneKind& kind : velhost::AllPanes()) {
        const standin::FormDriver form = host.ShowPane(kind).Form();
        velhost::FormLines(form);
        for (const standin::DrawnTab& tab : form.Tabs()) {
            form.SelectTab(tab.title);
            velhost::FormLines(form);
        }
    }
    host.ClosePane();
}

void RunReports() {
    for (const ReportType type : standin::RegisteredReports()) {
        try {
            standin::Report(type).Run();
        } catch (const std::runtime_error&) {
            // The engine refuses a report that it cannot run, and says why.
        }
    }
}

/// What support staff read of the company: the damaged transactions, the data dumps and the year to date.
void RunDiagnostics() {
    std::vector<PayrollDataSync::BadTransactionType> damaged;
    PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), damaged);
    DumpDataHelperFactory::GetEdlistDumpDataHelper(GetPayItemListPtr()).DumpData();
    DumpDataHelperFactory::GetPayrollTaxFormDumpDataHelper().DumpData();
    DumpDataHelperFactory::GetPayrollTaxFormTemplateDumpDataHelper().DumpData();
    VelPDumpPayrollYTD();
    DumpYTDInfo();
    DumpYTDSchemaInfo();
}

}  // namespace

void FeedCompanyRows(std::string_view input) {
    Workplace& workplace = Workplace::Get();
    workplace.ResetCompany();
    velhost::Host& host = workplace.Host();
    AlterCompany(host.CompanyPath(), input);
    try {
        host.OpenCompany();
    } catch (const velhost::Failure&) {
        return;  // The file is not a company file any more, and is refused.
    }

    // A read that fails ends what was asked, and the host says why.
    const auto perform = [&](const std::function<void()>& request) {
        try {
            host.Perform(request);
        } catch (const velhost::Failure&) {
        }
    };
    perform([&] {
        FilingsAndPaymentsModel model;
        model.InitializeUpcomingPayments({}, {}, {});
        model.GetUpcomingPayments();
    });
    perform([&] { LookAtPanes(host); });
    perform(RunReports);
    perform(RunDiagnostics);
    standin::CloseCompanyFile();
}

}  // namespace fuzz
