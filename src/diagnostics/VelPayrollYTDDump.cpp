/*
 * Dumps the year-to-date payroll figures from two stores, the schema and the blob lists, so that
 * they can be compared. VelPDumpPayrollYTD writes one CSV file per store: each dump class fills
 * its rows in Populate, and the shared Dump turns them into text with the same key and columns.
 * DumpYTDInfo and DumpYTDSchemaInfo print readable tables to the trace log instead. The blob side
 * takes its years from the slots of the preferences, the schema side from its own records or year
 * list. In the log tables, the company's figures come before those of the employees.
 */
#include <tamsel/diagnostics/VelPayrollYTDDump.h>

#include <velquin/base/CodePage.h>
#include <velquin/base/LogFile.h>
#include <velquin/base/ReDirectFile.h>
#include <velquin/base/Strings.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/company/Preferences.h>
#include <velquin/payroll/BusinessObjects.h>
#include <velquin/payroll/YearToDate.h>

#include <functional>

namespace {

constexpr const char* kSource = "velpayrollytddump";
constexpr Util::LogChannel kFailures{kSource, Util::LogLevel::Error, Util::LogEvent::General};
constexpr Util::LogChannel kTables{kSource, Util::LogLevel::Trace, Util::LogEvent::Diagnostic};

constexpr const char* kSchemaFileName = "velp_ytd_schema_dump.log";
constexpr const char* kBlobFileName = "velp_ytd_blob_dump.log";
constexpr const char* kCsvHeader =
    "Year,Employee Id,PayrollItem Id,Period Type,Period Index,Wagebase,TipsWagebase,Amount";
// The period type given to blob rows, whose entries hold their figures by quarter.
constexpr std::int32_t kQuarterPeriods = 0;

/// One line of a table in the log.
void Print(std::string_view line) { Util::Log(kTables)("%.*s", static_cast<int>(line.size()), line.data()); }
// The overloads end in the string_view one, which passes the line as an argument and not as the
// format, so a percent sign in a name is printed as it stands.
void Print(const Util::TString& line) { Print(line.View()); }
void Print(const char* line) { Print(std::string_view(line)); }
void Print(const std::string& line) { Print(std::string_view(line)); }

/// The company's own figures belong to no name.
const CName kCompany{};

/// The years that the slots of the preferences name, in slot order.
std::vector<std::int32_t> SlotYears() {
    std::vector<std::int32_t> years;
    // Without preferences there are no years, and the blob dump then has no rows. A slot whose
    // year is 0 is unused and is skipped.
    if (const CPayrollDynPrefs* prefs = GetPPayrollDynPrefs())
        for (int slot = 0; slot < kYTDRefSlots; ++slot)
            if (const std::int32_t year = prefs->GetYTDRefsYear(slot); year != 0) years.push_back(year);
    return years;
}

// Blob lists are looked up by date, not by year, so a year is turned into its last day. The same
// date fills the DATE column of the tables.
DateType32 LastDayOf(std::int32_t year) { return CreateDate(31, 12, year); }

/// The names whose figures the stores keep, hidden ones too.
EdListViewIter<CName> Employees() { return EdListViewIter<CName>(GetNameListPtr(), EdListView::Employees); }

/// Visits the list of a name and year, if there is one.
void WithYTDList(const CName& name, DateType32 date, const std::function<void(const YTDList&)>& visit) {
    // The list is held only during the visit and released straight after it, so a visitor must
    // copy what it wants to keep. A name without a list is passed over without a visit.
    YTDList* list = GetYTDList(name, date, 0);
    if (!list) return;
    visit(*list);
    ReleaseYTDList(list);
}

/// The company first, and then each name of the name list, for each year.
void ForEachNameAndYear(const std::vector<std::int32_t>& years,
                        const std::function<void(const CName&, std::int32_t)>& visit) {
    // Two separate loops keep the company's years together: for 2023 and 2024 the order is company
    // 2023, company 2024, the names for 2023, and then the names for 2024.
    for (const std::int32_t year : years) visit(kCompany, year);
    for (const std::int32_t year : years)
        for (const CName& name : Employees()) visit(name, year);
}

/// An empty figure is zero, as the stores count it.
Util::TString TableMoney(const BalType& amount) {
    if (amount.IsEmpty() || amount.IsZero()) return "0.00";
    return Money2Str(amount);
}

// A blob entry has no figure for the whole year, so it is summed here from the quarters: 100, 0,
// 50 and an empty one give 150. Four empty quarters print as 0.00.
Util::TString YearTotal(const std::array<BalType, kQuartersInYear>& quarters) {
    BalType total;
    for (const BalType& quarter : quarters) BalAddPtr(&total, quarter);
    return TableMoney(total);
}

// Takes the index from 0 to 3, so index 0 is labelled Q1 and index 3 is Q4.
Util::TString QuarterLabel(int quarter) { return Util::FormatString("  Q%c  ", '1' + quarter); }

void DumpAYTDInfo(const YTDEntry& entry, const Util::TString& dateText, const Util::TString& employee) {
    Print(Util::FormatString("YTD       %10s  %10s  %10s  %10s  %-13s  %s", dateText.c_str(),
                             YearTotal(entry.wageBase).c_str(), YearTotal(entry.tipsWageBase).c_str(),
                             YearTotal(entry.amount).c_str(), employee.c_str(),
                             entry.payItem.GetName().c_str()));
    for (std::size_t quarter = 0; quarter < kQuartersInYear; ++quarter)
        Print(Util::FormatString(
            "  QTD %2s          %10s  %10s  %10s", QuarterLabel(static_cast<int>(quarter)).c_str(),
            TableMoney(entry.wageBase[quarter]).c_str(), TableMoney(entry.tipsWageBase[quarter]).c_str(),
            TableMoney(entry.amount[quarter]).c_str()));
    Print("");
}

// Unlike the blob table, the year line shows the stored year figures and not a sum of the
// quarters, so a year that disagrees with its quarters can be seen here. The schema also has the
// istt figure, hence one more column.
void DumpAYTDSchemaInfo(const VelPayrollStoredYTD& stored, const Util::TString& dateText,
                        const Util::TString& employee, const CCPayItem& item) {
    const auto& year = stored.year;
    Print(Util::FormatString("YTD       %10s  %10s  %10s  %10s  %10s  %-13s  %s", dateText.c_str(),
                             TableMoney(year.wageBase).c_str(), TableMoney(year.tipsWageBase).c_str(),
                             TableMoney(year.amount).c_str(), TableMoney(year.istt).c_str(), employee.c_str(),
                             item.GetName().c_str()));
    for (std::size_t quarter = 0; quarter < kQuartersInYear; ++quarter) {
        const auto& figures = stored.quarters[quarter];
        Print(Util::FormatString(
            "  QTD %2s          %10s  %10s  %10s  %10s", QuarterLabel(static_cast<int>(quarter)).c_str(),
            TableMoney(figures.wageBase).c_str(), TableMoney(figures.tipsWageBase).c_str(),
            TableMoney(figures.amount).c_str(), TableMoney(figures.istt).c_str()));
    }
    Print("");
}

void PrintBanner(std::size_t width, const char* title) {
    Print(std::string(width, '='));
    Print(title);
    Print(std::string(width, '='));
}

}  // namespace

// Joins the parts in the order of the first CSV columns: year 2024, employee 12, item 7, type 0
// and index 3 give 2024-12-7-0-3.
std::string YTDCompareKey::Text() const {
    return std::to_string(year) + '-' + std::to_string(employeeId) + '-' + std::to_string(payrollItemId) +
           '-' + std::to_string(periodType) + '-' + std::to_string(periodIndex);
}

Util::Status VelPayrollYTDCompareDump::Dump() {
    Util::Status populated = Populate();
    // Returning before the file is opened leaves the file of an earlier dump untouched when the
    // store cannot be read.
    if (populated.Failed()) return populated;

    const Util::TString path =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::RedirectedFolder::Logs) +
        m_dumpFileName;
    std::string text = kCsvHeader;
    // Each row brings its own leading line break, since the header has none at its end. Money is
    // written without separators because a comma inside a figure, as in 1,234.50, would split it
    // into two columns. The columns must stay in the order of kCsvHeader.
    for (const auto& [key, value] : m_rows)
        text += Util::FormatString("\n%d,%d,%d,%d,%d,%s,%s,%s", key.year, key.employeeId, key.payrollItemId,
                                   key.periodType, key.periodIndex,
                                   Money2Str(value.wageBase, kMoneyWithoutSeparators).c_str(),
                                   Money2Str(value.tipsWageBase, kMoneyWithoutSeparators).c_str(),
                                   Money2Str(value.amount, kMoneyWithoutSeparators).c_str())
                    .View();

    CLogFile file;
    // Clearing removes the rows of an earlier run before the new text goes in. The first step that
    // fails skips the rest, and the whole dump then counts as failed.
    const bool written = file.Open(path) && file.Clear() && file.Print(Util::TString(std::string_view(text)));
    file.Close();
    if (written) return populated;
    Util::Log(kFailures)("\n VelPayrollYTDCompareDump::Dump OpenFile Failed. DumpFileName:[%s]",
                         Util::PathText(m_dumpFileName.View()).c_str());
    return Util::Status::Failure("cannot write " + Util::PathText(path.View()));
}

Util::Status VelPayrollYTDSchemaCompareDump::Populate() {
    std::vector<VelPayrollYTD> records;
    // A negative answer is a failure, while an empty collection is not: it gives a file that holds
    // only the header.
    if (VelBusinessObjectFactory::GetVelPayrollYTDBusinessObject().GetCollection(records) < 0) {
        Util::Log(kFailures)("Failed when calling GetAll() method on VelPayrollYTDDAO .");
        return Util::Status::Failure("the year-to-date schema cannot be read");
    }
    Util::Log(kTables)("\n=====BEGIN PayrollYTD schema dump data population");
    // The values go in as amount, wage base, tips wage base, whereas the CSV prints the amount
    // last. Both Populate methods must use this same order, or the two files would differ where
    // the stores agree.
    for (const VelPayrollYTD& record : records)
        AddRow({record.GetYear(), record.GetEmployeeID(), record.GetPayrollItemID(), record.GetPeriodType(),
                record.GetPeriodIndex()},
               {record.GetAmount(), record.GetWageBase(), record.GetTipsWageBase()});
    Util::Log(kTables)("\n=====END PayrollYTD schema dump data population");
    return {};
}

// Turns each entry into four rows, one per quarter, with period indexes 0 to 3, so the first
// quarter of 2024 has year 2024, type 0 and index 0. Names without a list add nothing, and the
// method reports success even when no rows were found.
Util::Status VelPayrollYTDBlobCompareDump::Populate() {
    ForEachNameAndYear(SlotYears(), [&](const CName& name, std::int32_t year) {
        WithYTDList(name, LastDayOf(year), [&](const YTDList& list) {
            for (const YTDEntry& entry : list.entries)
                for (std::size_t quarter = 0; quarter < kQuartersInYear; ++quarter)
                    AddRow({year, name.GetRecNum(), entry.payItem.GetRecNum(), kQuarterPeriods,
                            static_cast<std::int32_t>(quarter)},
                           {entry.amount[quarter], entry.wageBase[quarter], entry.tipsWageBase[quarter]});
        });
    });
    return {};
}

Util::Status VelPDumpPayrollYTD() {
    VelPayrollYTDSchemaCompareDump schema(kSchemaFileName);
    // A failed schema dump ends the run before the blob is read, as there would be nothing to
    // compare it with. If only the blob dump fails, the schema file is already written and stays.
    if (const Util::Status status = schema.Dump(); status.Failed()) {
        Util::Log(kFailures)("Payroll YTD schema dump failed!.");
        return status;
    }
    VelPayrollYTDBlobCompareDump blob(kBlobFileName);
    const Util::Status status = blob.Dump();
    if (status.Failed()) Util::Log(kFailures)("Payroll YTD blob dump failed!.");
    return status;
}

void DumpYTDInfo() {
    PrintBanner(89,
                "Y T D  B L O B  I N F O R M A T I O N  -  index table in preferences (list of YTD rec #s)");
    Print(" | year | rec #  |");
    const CPayrollDynPrefs* prefs = GetPPayrollDynPrefs();
    // Every slot is printed, unused ones too, so that a row's position shows its slot number.
    // Without preferences all rows show zeros.
    for (int slot = 0; slot < kYTDRefSlots; ++slot)
        Print(Util::FormatString(" | %4d | %6d |", prefs ? prefs->GetYTDRefsYear(slot) : 0,
                                 prefs ? prefs->GetYTDRefsRecNum(slot) : 0));
    Print("");
    PrintBanner(
        92, "Y T D   B L O B   I N F O R M A T I O N  -  (blank employee is Company Liability Adjustment)");
    Print("      DATE        YTDWAGES     YTDTIPWB    YTD_AMNT   EMPLOYEE_NAME  PAYROLL_ITEM");

    ForEachNameAndYear(SlotYears(), [&](const CName& name, std::int32_t year) {
        const DateType32 date = LastDayOf(year);
        const Util::TString dateText = DateToString(date, YearFormat::Preferred);
        WithYTDList(name, date, [&](const YTDList& list) {
            for (const YTDEntry& entry : list.entries) DumpAYTDInfo(entry, dateText, name.GetName());
        });
    });
    Print("\n");
}

// Takes the years from the schema and not from the slots of the preferences, so this table can
// list years that DumpYTDInfo does not, and the reverse.
void DumpYTDSchemaInfo() {
    PrintBanner(
        94, "Y T D  S C H E M A  I N F O R M A T I O N  -  index table in preferences (list of YTD year #s)");
    Print(" | year | ");
    const std::vector<std::int32_t> years = VelPayrollYTDGetYearList();
    // With no years, the function ends before the second banner and prints no column headings.
    if (years.empty()) {
        Print("No Payroll YTD Years data exist in YTD Schema");
        Print("\n");
        return;
    }
    for (const std::int32_t year : years) Print(Util::FormatString(" | %4d | ", year));
    Print("");
    PrintBanner(
        97,
        "Y T D   S C H E M A  I N F O R M A T I O N  -  (blank employee is Company Liability Adjustment)  ");
    Print(
        "        DATE            YTDWAGES    YTDTIPWB    YTD_AMNT    YTD_ISTT  EMPLOYEE_NAME  PAYROLL_ITEM");

    for (const std::int32_t year : years) {
        const Util::TString dateText = DateToString(LastDayOf(year), YearFormat::Preferred);
        const std::vector<CCPayItem> items = VelPayrollYTDGetCompanyPayItemList(year);
        // A year without company items gets a line of its own, so that the gap is visible in the
        // log. Employees without items are left out silently in the loop further down.
        if (items.empty())
            Print(Util::FormatString("No Company Payroll YTD Schema data in year = [%d]", year));
        for (const CCPayItem& item : items)
            DumpAYTDSchemaInfo(VelPayrollYTDGetStored(kCompany, item, year), dateText, "", item);
    }
    // A second pass over the years, so that all company figures stand before the first employee.
    for (const std::int32_t year : years) {
        const Util::TString dateText = DateToString(LastDayOf(year), YearFormat::Preferred);
        for (const CName& name : Employees())
            for (const CCPayItem& item : VelPayrollYTDGetPayItemList(name, year))
                DumpAYTDSchemaInfo(VelPayrollYTDGetStored(name, item, year), dateText, name.GetName(), item);
    }
    Print("\n");
}
