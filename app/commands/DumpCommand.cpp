#include "app/Console.h"
#include "app/commands/Commands.h"

#include <tamsel/diagnostics/DumpDataHelper.h>
#include <tamsel/diagnostics/VelPayrollYTDDump.h>

#include <velquin/base/ReDirectFile.h>
#include <velquin/company/EdList.h>

namespace velhost {
namespace {

struct Dump {
    const char* name;
    std::function<DumpDataHelper&()> helper;
};

const std::vector<Dump>& Dumps() {
    static const std::vector<Dump> kDumps = {
        {"items",
         []() -> DumpDataHelper& {
             return DumpDataHelperFactory::GetEdlistDumpDataHelper(GetPayItemListPtr());
         }},
        {"forms",
         []() -> DumpDataHelper& { return DumpDataHelperFactory::GetPayrollTaxFormDumpDataHelper(); }},
        {"templates",
         []() -> DumpDataHelper& {
             return DumpDataHelperFactory::GetPayrollTaxFormTemplateDumpDataHelper();
         }},
    };
    return kDumps;
}

/// Both stores as CSV files, and their tables in the log.
void DumpYearToDate() {
    Require(VelPDumpPayrollYTD());
    DumpYTDInfo();
    DumpYTDSchemaInfo();
    const Util::TString folder =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::RedirectedFolder::Logs);
    for (const char* file : {"velp_ytd_schema_dump.log", "velp_ytd_blob_dump.log"})
        PrintLine((folder + file).c_str());
}

void RunDump(Host& host, const Arguments& arguments) {
    const std::string wanted = *arguments.Text("WHAT");
    if (wanted == "ytd") {
        host.OpenCompany();
        return DumpYearToDate();
    }
    for (const Dump& dump : Dumps()) {
        if (wanted != dump.name) continue;
        host.OpenCompany();
        DumpDataHelper& helper = dump.helper();
        helper.DumpData();
        if (helper.GetFilePath().IsEmpty()) throw Failure("there is nothing to dump");
        return PrintLine(helper.GetFilePath().c_str());
    }
    throw UsageError("there is no dump '" + wanted + "'");
}

}  // namespace

Command DumpCommand() {
    return {"dump",
            "Write a dump for support staff, and print its path",
            {{"WHAT", Parameter::Kind::Required, "items, forms, templates or ytd"}},
            RunDump};
}

}  // namespace velhost
