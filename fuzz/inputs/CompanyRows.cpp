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
#include <functional>

// An input may start with a line "look N", which chooses what is looked at in the changed company: what is
// owed, a pane, a report, a dump or a check of the repair (see Looks). Without it the input's hash chooses.
// Each input looks at one of them, so that the target runs hundreds of inputs a second.
//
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

using Look = std::function<void(velhost::Host&)>;

/// A pane, and each of its tabs, as the user would look at them.
Look LookAtPane(const velhost::PaneKind& kind) {
    return [&kind](velhost::Host& host) {
        const standin::FormDriver form = host.ShowPane(kind).Form();
        velhost::FormLines(form);
        for (const standin::DrawnTab& tab : form.Tabs()) {
            form.SelectTab(tab.title);
            velhost::FormLines(form);
        }
        host.ClosePane();
    };
}

Look RunReport(ReportType type) {
    return [type](velhost::Host& /*host*/) {
        try {
            standin::Report(type).Run();
        } catch (const std::runtime_error&) {
            // The engine refuses a report that it cannot run, and says why.
        }
    };
}

/// Each thing that a user or support staff can look at in the company, one at a time: what is owed, the
/// panes, the reports, the repair's checks and search, the data dumps and the year to date.
const std::vector<Look>& Looks() {
    static const std::vector<Look> kLooks = [] {
        std::vector<Look> looks{
            [](velhost::Host&) {
                FilingsAndPaymentsModel model;
                model.InitializeUpcomingPayments({}, {}, {});
                model.GetUpcomingPayments();
            },
            [](velhost::Host&) {
                standin::CheckCompanyFileIntegrity();
                standin::FindValuesOfWrongType();
            },
            [](velhost::Host&) {
                std::vector<PayrollDataSync::BadTransactionType> damaged;
                PayrollDataSync::DBFindBadTransactionsInFile(DBMgr::DBManager::GetActiveFileMgr(), damaged);
            },
            [](velhost::Host&) {
                DumpDataHelperFactory::GetEdlistDumpDataHelper(GetPayItemListPtr()).DumpData();
            },
            [](velhost::Host&) { DumpDataHelperFactory::GetPayrollTaxFormDumpDataHelper().DumpData(); },
            [](velhost::Host&) {
                DumpDataHelperFactory::GetPayrollTaxFormTemplateDumpDataHelper().DumpData();
            },
            [](velhost::Host&) { VelPDumpPayrollYTD(); },
            [](velhost::Host&) {
                DumpYTDInfo();
                DumpYTDSchemaInfo();
            },
        };
        for (const velhost::PaneKind& kind : velhost::AllPanes()) looks.push_back(LookAtPane(kind));
        for (const ReportType type : standin::RegisteredReports()) looks.push_back(RunReport(type));
        return looks;
    }();
    return kLooks;
}

/// The look that a first line "look N" names, counting round them; without one, the input's hash chooses.
const Look& ChosenLook(std::string_view& input) {
    const auto count = static_cast<std::int64_t>(Looks().size());
    std::int64_t chosen = static_cast<std::int64_t>(std::hash<std::string_view>()(input) % Looks().size());
    if (input.starts_with("look ")) {
        const std::string_view line = input.substr(0, input.find('\n'));
        if (const auto number = Integer(line.substr(5))) chosen = (*number % count + count) % count;
        input.remove_prefix(std::min(line.size() + 1, input.size()));
    }
    return Looks()[static_cast<std::size_t>(chosen)];
}

}  // namespace

void FeedCompanyRows(std::string_view input) {
    // The host registers the reports that the looks run.
    Workplace& workplace = Workplace::Get();
    const Look& look = ChosenLook(input);
    workplace.ResetCompany();
    velhost::Host& host = workplace.Host();
    AlterCompany(host.CompanyPath(), input);
    try {
        host.OpenCompany();
        // A read that fails ends what was asked, and the host says why.
        host.Perform([&] { look(host); });
    } catch (const velhost::Failure&) {
        // The file is refused, or what was asked of it failed, in words for the user.
    }
    standin::CloseCompanyFile();
}

}  // namespace fuzz
