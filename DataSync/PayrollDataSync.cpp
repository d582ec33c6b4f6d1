/*
 * Guards the way into the payroll data sync window, opens it and tidies up after it. ProcessMsg
 * opens the window only when CanLaunchPayrollDataSyncTool has passed its checks, the last of which
 * is a completed backup. LaunchPayrollDataSyncTool then shows the report whose path the form holds
 * and ends the suspension that the checks asked for.
 */
#include "PayrollDataSyncUI.h"

#include <tamsel/diagnostics/PayrollDataSync.h>

#include <velquin/base/CodePage.h>
#include <velquin/base/Strings.h>
#include <velquin/company/Backup.h>
#include <velquin/company/Users.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/forms/Messages.h>
#include <velquin/forms/Windows.h>
#include <velquin/payroll/Restrictions.h>
#include <velquin/windows/Files.h>

namespace {

constexpr const char* kSource = "PayrollDataSync";

constexpr Util::TextId kOnlyTheAdministrator{6050, 36};
constexpr Util::TextId kCloseTheWindows{11250, 1};
constexpr Util::TextId kAboutToBackUp{11250, 5};
constexpr Util::TextId kOnlyInSingleUserMode{11250, 6};

/// Asks to close the windows that are open, if any.
bool WindowsAreClosed(Util::SourceContext context) {
    WaitForWindowsToClose();
    if (!WMFrontChildWindow()) return true;
    // A refusal stops here, before CloseAllWindows is called, so no window is closed without the
    // user's consent.
    return YesNoMsgO(context, GetVelPInstance(), kCloseTheWindows) && CloseAllWindows();
}

}  // namespace

bool CanLaunchPayrollDataSyncTool() {
    const Util::SourceContext context(kSource);
    if (!PSRestrictionsPasswordManager::IsSuspended()) return false;
    if (!CurrentUserIsAdminUser()) {
        MessageContextContainer(context).InfoMsgO(GetVelWinInstance(), kOnlyTheAdministrator);
        return false;
    }
    if (MultiUserMode()) {
        WarnMsgO(context, GetVelPInstance(), kOnlyInSingleUserMode);
        return false;
    }
    if (!WindowsAreClosed(context)) return false;
    InfoMsgO(context, GetVelPInstance(), kAboutToBackUp);
    AuditTrailSave_BackupCompanyFile(GetVelCurDataFSSpec());
    // The tool can delete transactions, so any result but Done keeps it shut.
    return DoBackup() == BackupResult::Done;
}

void LaunchPayrollDataSyncTool() {
    PayrollDataSync::PayrollDataSyncForm form;
    form.DisplayPayDataSync();
    PayrollDataSync::showReport(form.getReportPath());
    // CanLaunchPayrollDataSyncTool requires the suspension, so once it is lifted a further launch
    // needs a new one.
    if (PSRestrictionsPasswordManager::IsSuspended()) PSRestrictionsPasswordManager::Unsuspend();
}

void DelayedPayrollSyncTool::ProcessMsg() {
    if (CanLaunchPayrollDataSyncTool()) LaunchPayrollDataSyncTool();
}

namespace PayrollDataSync {

std::int32_t showReport(Util::TString path) {
    // DSDamagedTxnSubForm::Fix sets an empty path when it removed transactions but has no report
    // of them. That ends here with a log entry and 0, and no browser opens.
    if (path.IsEmpty() || !PathFileExistsA(path.c_str())) {
        Util::Log({kSource, Util::LogLevel::Notice, Util::LogEvent::General})(
            "Failed to show the deleted transactions report, file %s does not exist",
            Util::PathText(path.View()).c_str());
        return 0;
    }
    CArguments arguments;
    arguments.PutString("url", path);
    arguments.PutString("HideURL", "y");
    arguments.PutString("showToolbar", "n");
    arguments.PutString("modal", "n");
    return ExecuteCommand(CCommandAndArgs("velw:velbrowser", arguments));
}

}  // namespace PayrollDataSync
