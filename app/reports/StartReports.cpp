#include "app/reports/StartReports.h"

#include "app/reports/ReportColumns.h"

#include <tamsel/reports/CPayChangeDCEConfig.h>
#include <tamsel/reports/ReportModule.h>

namespace velhost {

void StartReports() {
    VelPUInitModule();
    RegisterStdAxes();
    RegisterStdReports();
    for (standin::ReportSupplierFactory* columns :
         {WorkersCompColumnsOf, PayChangeColumnsOf, StateRetirementColumnsOf})
        standin::AddReportSupplier(columns);
    if (const CPayChangeDCEConfig* switches = CPayChangeDCEConfig::GetInstance()) {
        switches->SetConstrictors();
        switches->SetStateRetirementConstrictors();
    }
}

}  // namespace velhost
