#pragma once

#include <velquin/reports/ReportDefinitionTemplate.h>
#include <velquin/reports/Toolbars.h>

namespace DDM {

/// What a template tells the host about its report.
struct TemplateFacts {
    ReportType type;
    const char* command;
    const char* helpKey;
    ToolbarBuilder* toolbar;
    PropertiesKind properties;
    CRMDisplay::Kind display;
    std::int32_t displayLayout;
    CRMFilters::Kind filters = CRMFilters::Kind::Transactions;
    /// Zero for the base's.
    std::size_t definitionSize = 0;
    bool listsPaychecks = false;
    bool hasDateRange = true;
};

/// What the host memorises of the code list and of the pay dates.
inline constexpr std::size_t kListingDefinitionSize = 928;

/// A template that answers from its facts. All that is left to write is DefineReport.
template <class Base>
class PayrollReportTemplate : public Base {
public:
    ReportType GetReportType() const override { return m_facts.type; }
    const ToolbarTag* CreateToolbar(const ReportDefTag* definition) const override {
        return m_facts.toolbar ? m_facts.toolbar(definition) : nullptr;
    }
    std::size_t GetReportDefSize() const override {
        return m_facts.definitionSize != 0 ? m_facts.definitionSize : Base::GetReportDefSize();
    }
    std::int32_t GetReportGroup() const override { return kPayrollReportGroup; }
    Util::TString GetCommandURL() const override { return m_facts.command; }
    std::unique_ptr<CReportProperties> CreateReportProperties(ReportDefTag* definition) const override {
        return CReportProperties::Create(definition, m_facts.properties);
    }
    std::unique_ptr<CRMDisplay> CreateDisplaySubForm(CRMForm* form) const override {
        return CRMDisplay::Create(form, m_facts.display, m_facts.displayLayout);
    }
    std::unique_ptr<CRMFilters> CreateFiltersSubForm(CRMForm* form) const override {
        return CRMFilters::Create(form, m_facts.filters);
    }

protected:
    explicit PayrollReportTemplate(const TemplateFacts& facts) : m_facts(facts) {
        if (facts.listsPaychecks) this->SetBooleanProperty(ReportKeyTag::ListsPaychecks, true);
        if (facts.hasDateRange) this->SetBooleanProperty(ReportKeyTag::HasDateRange, true);
    }

    const char* HelpKey() const { return m_facts.helpKey; }

private:
    const TemplateFacts& m_facts;
};

}  // namespace DDM
