/*
 * Changes the title and display switches in a report's header.
 */
#include <velquin/reports/ReportDef.h>
#include <velquin/reports/ReportProperties.h>

std::unique_ptr<CReportProperties> CReportProperties::Create(ReportDefTag* definition, PropertiesKind kind) {
    // Without a definition there is nothing to edit, so the result is null. The setters do not lay
    // the report out again; that has to be requested separately.
    return definition ? std::make_unique<CReportProperties>(*definition, kind) : nullptr;
}

void CReportProperties::SetTitle(const Util::TString& title) { m_definition.header.title = title; }

void CReportProperties::SetShowsCompanyName(bool shows) { m_definition.header.showsCompanyName = shows; }

void CReportProperties::SetShowsDatePrepared(bool shows) { m_definition.header.showsDatePrepared = shows; }

void CReportProperties::SetShowsReportNumber(bool shows) { m_definition.header.showsReportNumber = shows; }
