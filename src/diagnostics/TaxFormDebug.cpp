/*
 * Starts a separate tool with a number as its argument, or warns the user when that fails.
 */
#include <tamsel/diagnostics/TaxFormDebug.h>

#include <velquin/base/CodePage.h>
#include <velquin/base/Folders.h>
#include <velquin/base/Strings.h>
#include <velquin/base/Switches.h>
#include <velquin/forms/Messages.h>
#include <velquin/windows/Processes.h>

namespace {

constexpr const char* kToolName = "TaxFormDebug";
constexpr const char* kDefaultHelpPage = "https://help.velquin.example/payroll/tax-form-debug";

Util::TString HelpPage() {
    // An empty setting counts as none, and the default page is used.
    const Util::TString configured = KillSwitchHelper::GetKeyValueFromIniOrDCE(kToolName, "HelpPage");
    return configured.IsEmpty() ? kDefaultHelpPage : configured;
}

}  // namespace

bool DebugVelPayrollTaxForms(int number) {
    const Util::TString folder = GetStartupDir();
    // A quotation mark would end the quoted path early, and another program might start.
    const bool canBeQuoted = folder.View().find('"') == std::string_view::npos;
    if (canBeQuoted &&
        CreateProcessA(Util::FormatString("\"%s%s\" %d", folder.c_str(), kToolName, number).c_str()))
        return true;

    VelWarnMsgO("debugvelpayrolltaxforms",
                Util::FormatString("%s is not installed in %s. See %s for instructions.", kToolName,
                                   Util::PathText(folder.View()).c_str(), HelpPage().c_str()));
    return false;
}
