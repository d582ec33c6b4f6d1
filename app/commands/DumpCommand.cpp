#include "app/Console.h"
#include "app/commands/Commands.h"

#include <tamsel/diagnostics/DumpDataHelper.h>
#include <tamsel/diagnostics/VelPayrollYTDDump.h>

#include <standin/base/LogSink.h>
#include <standin/company/CompanyFile.h>
#include <velquin/base/ReDirectFile.h>
#include <velquin/company/EdList.h>

#include <algorithm>
#include <optional>

namespace velhost {
namespace {

/// The first error that is logged while it lives. A dump tells of a file that it cannot write in the log
/// alone, as the host's file functions do.
class FirstLoggedError {
public:
    FirstLoggedError()
        : m_previous(standin::SetLogSink([this](const standin::LogLine& line) {
              if (line.level >= Util::LogLevel::Error && !m_error) m_error = line.text;
              if (m_previous) m_previous(line);
          })) {}
    FirstLoggedError(const FirstLoggedError&) = delete;
    FirstLoggedError& operator=(const FirstLoggedError&) = delete;
    ~FirstLoggedError() { standin::SetLogSink(std::move(m_previous)); }

    const std::optional<std::string>& Error() const { return m_error; }

private:
    standin::LogSink m_previous;
    std::optional<std::string> m_error;
};

/// Writes the helper's file and prints its path.
void DumpThrough(DumpDataHelper& helper) {
    const FirstLoggedError failure;
    helper.DumpData();
    if (helper.GetFilePath().IsEmpty()) throw Failure("there is nothing to dump");
    if (failure.Error()) throw Failure("the dump is not written whole: " + *failure.Error());
    PrintConsoleLine(helper.GetFilePath().c_str());
}

/// Both stores as CSV files, and their tables in the log.
void DumpYearToDate() {
    Require(VelPDumpPayrollYTD());
    DumpYTDInfo();
    DumpYTDSchemaInfo();
    // A list that cannot be read is left out of the dumps as if it were not there; the host says why.
    if (standin::FailedRead()) throw Failure();
    const Util::TString folder =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::RedirectedFolder::Logs);
    for (const char* file : {"velp_ytd_schema_dump.log", "velp_ytd_blob_dump.log"})
        PrintConsoleLine((folder + file).c_str());
}

struct Dump {
    const char* name;
    void (*write)();
};

constexpr Dump kDumps[] = {
    {"items", [] { DumpThrough(DumpDataHelperFactory::GetEdlistDumpDataHelper(GetPayItemListPtr())); }},
    {"forms", [] { DumpThrough(DumpDataHelperFactory::GetPayrollTaxFormDumpDataHelper()); }},
    {"templates", [] { DumpThrough(DumpDataHelperFactory::GetPayrollTaxFormTemplateDumpDataHelper()); }},
    {"ytd", DumpYearToDate},
};

/// With commas between them, as the panes are listed.
std::string DumpNames() {
    std::string names;
    for (const Dump& dump : kDumps) names += (names.empty() ? "" : ", ") + std::string(dump.name);
    return names;
}

void RunDump(Host& host, const Arguments& arguments) {
    const std::string wanted = *arguments.Text("WHAT");
    const auto* dump = std::ranges::find(kDumps, wanted, &Dump::name);
    if (dump == std::end(kDumps))
        throw UsageError("there is no dump '" + wanted + "'; the dumps are " + DumpNames());
    host.OpenCompany();
    dump->write();
}

}  // namespace

Command DumpCommand() {
    return {"dump",
            "Write a dump for support staff, and print its path",
            {{"WHAT", Parameter::Kind::Required, DumpNames()}},
            RunDump};
}

}  // namespace velhost
