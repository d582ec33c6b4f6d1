#include "app/Console.h"
#include "app/commands/Commands.h"

#include <tamsel/diagnostics/DumpDataHelper.h>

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

void RunDump(Host& host, const Arguments& arguments) {
    const std::string wanted = *arguments.Text("WHAT");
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
            {{"WHAT", Parameter::Kind::Required, "items, forms or templates"}},
            RunDump};
}

}  // namespace velhost
