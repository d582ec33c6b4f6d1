#include "app/commands/Commands.h"
#include "app/fileandpay/Gateway.h"

#include <tamsel/diagnostics/TaxFormDebug.h>

namespace velhost {
namespace {

void RunTaxFormDebug(Host& /*host*/, const Arguments& arguments) {
    // The tool is a program of the start-up folder, trusted with nothing of the file-and-pay service.
    KeepCredentialsFromChildren();
    if (!DebugVelPayrollTaxForms(arguments.Number("NUMBER").value_or(0))) throw Failure();
}

}  // namespace

Command TaxFormDebugCommand() {
    return {"tax-form-debug",
            "Start the support tool TaxFormDebug of the start-up folder, without waiting for it",
            {{"NUMBER", Parameter::Kind::Optional, "What to hand the tool (0 without one)"}},
            RunTaxFormDebug};
}

}  // namespace velhost
