#pragma once

#include <velquin/reports/ReportDef.h>
#include <velquin/reports/ReportProperties.h>

#include <set>

namespace DDM {

enum class ReportKeyTag { HasDateRange = 1, ListsPaychecks = 2 };

class __attribute__((visibility("default"))) ReportCallbackDefinition {
public:
    virtual ~ReportCallbackDefinition() = default;
    virtual ReportKind GetTreeType() const = 0;
};

/// A report that is described by an object, and opened by a command.
class __attribute__((visibility("default"))) ReportDefinitionTemplate : public ReportCallbackDefinition {
public:
    virtual ReportType GetReportType() const = 0;
    /// Fills a new definition, and answers whether the report can be created.
    virtual bool DefineReport(ReportDefTag* definition) const = 0;
    /// May be null.
    virtual const ToolbarTag* CreateToolbar(const ReportDefTag* definition) const = 0;
    /// The bytes that a memorised report takes.
    virtual std::size_t GetReportDefSize() const { return sizeof(ReportDefTag); }
    virtual std::int32_t GetReportGroup() const = 0;
    virtual Util::TString GetCommandURL() const = 0;
    /// Makes the command open the report.
    virtual void RegisterCommand() const;
    /// Opens a window with the report. False, after telling the user why, when it cannot.
    virtual bool InvokeReport() const;
    virtual std::unique_ptr<CReportProperties> CreateReportProperties(ReportDefTag* definition) const = 0;
    virtual std::unique_ptr<CRMDisplay> CreateDisplaySubForm(CRMForm* form) const = 0;
    virtual std::unique_ptr<CRMFilters> CreateFiltersSubForm(CRMForm* form) const = 0;
    virtual bool GetBooleanProperty(ReportKeyTag key) const { return m_trueProperties.contains(key); }

protected:
    void SetBooleanProperty(ReportKeyTag key, bool value);

private:
    std::set<ReportKeyTag> m_trueProperties;
};

class __attribute__((visibility("default"))) SummaryCallback : public ReportDefinitionTemplate {
public:
    ReportKind GetTreeType() const override { return ReportKind::Summary; }
};

class __attribute__((visibility("default"))) TransactionCallback : public ReportDefinitionTemplate {
public:
    ReportKind GetTreeType() const override { return ReportKind::Transactions; }
};

class __attribute__((visibility("default"))) ListCallback : public ReportDefinitionTemplate {
public:
    ReportKind GetTreeType() const override { return ReportKind::List; }
};

class ReportDefinitionManager {
public:
    static ReportDefinitionManager& Instance();

    /// Keeps the template, in place of one for the same report, and registers its command.
    void RegisterReport(std::unique_ptr<ReportDefinitionTemplate> report);
    const std::map<ReportType, std::unique_ptr<ReportDefinitionTemplate>>& Templates() const {
        return m_templates;
    }

private:
    std::map<ReportType, std::unique_ptr<ReportDefinitionTemplate>> m_templates;
};

}  // namespace DDM
