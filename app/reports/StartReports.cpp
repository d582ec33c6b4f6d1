#include "app/reports/StartReports.h"

#include <tamsel/reports/CPayChangeDCEConfig.h>
#include <tamsel/reports/ReportModule.h>

namespace velhost {

void StartReports() {
    VelPUInitModule();
    RegisterStdAxes();
    RegisterStdReports();
    if (const CPayChangeDCEConfig* switches = CPayChangeDCEConfig::GetInstance()) {
        switches->SetConstrictors();
        switches->SetStateRetirementConstrictors();
    }
}

}  // namespace velhost
