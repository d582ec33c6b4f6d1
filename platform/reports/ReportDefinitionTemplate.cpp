/*
 * Ties report templates to the application's commands and keeps them in one process-wide manager.
 * Registering a template installs a command that opens its report as a standard report window.
 */
#include "base/ProcessWide.h"

#include <standin/forms/Commands.h>
#include <standin/reports/ReportCatalog.h>
#include <velquin/reports/ReportDefinitionTemplate.h>
#include <velquin/reports/ReportWindows.h>

namespace DDM {

void ReportDefinitionTemplate::RegisterCommand() const {
    standin::InstallCommand(
        GetCommandURL(), standin::ReportTitle(GetReportType()),
        [this](const CArguments&) { return InvokeReport() ? VelCommand::kDone : VelCommand::kFailed; });
}

bool ReportDefinitionTemplate::InvokeReport() const { return CreateStdReport(GetReportType()) != nullptr; }

void ReportDefinitionTemplate::SetBooleanProperty(ReportKeyTag key, bool value) {
    if (value)
        m_trueProperties.insert(key);
    else
        m_trueProperties.erase(key);
}

ReportDefinitionManager& ReportDefinitionManager::Instance() {
    return standin::ProcessWide<ReportDefinitionManager>();
}

void ReportDefinitionManager::RegisterReport(std::unique_ptr<ReportDefinitionTemplate> report) {
    report->RegisterCommand();
    const ReportType type = report->GetReportType();
    // The manager owns the template from here on, one for each report type.
    m_templates[type] = std::move(report);
}

}  // namespace DDM
