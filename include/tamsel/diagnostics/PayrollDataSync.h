#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>
#include <velquin/forms/AppMsg.h>

#include <cstdint>

// The payroll data sync tool, for support staff: a window that shows the company's payroll subscription and
// finds and removes its damaged transactions. The company is backed up before it opens.

/// Whether the tool may open: support staff have suspended the payroll restrictions, the administrator works
/// alone in the company, the other windows are closed and the company has been backed up. Says why not.
TAMSEL_API bool CanLaunchPayrollDataSyncTool();

/// Opens the tool, and once it is closed shows the report of what it removed.
TAMSEL_API void LaunchPayrollDataSyncTool();

/// Runs the tool, when it may open, once the operation in hand has ended.
class TAMSEL_API DelayedPayrollSyncTool : public SequencedAppMsg {
public:
    void ProcessMsg() override;
};

namespace PayrollDataSync {

/// Opens the report in the browser, or logs that it is not there.
TAMSEL_API std::int32_t showReport(Util::TString path);

}  // namespace PayrollDataSync
