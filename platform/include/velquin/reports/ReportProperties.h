#pragma once

#include <velquin/base/TString.h>

#include <memory>

struct ReportDefTag;

/// Which properties the host offers for editing.
enum class PropertiesKind { Header = 0, List = 3, Transactions = 4, PaidThrough = 9, Summary = 19 };

/// Edits a report's header. Changes go straight into the definition.
class CReportProperties {
public:
    /// Null without a definition.
    static std::unique_ptr<CReportProperties> Create(ReportDefTag* definition,
                                                     PropertiesKind kind = PropertiesKind::Header);
    CReportProperties(ReportDefTag& definition, PropertiesKind kind)
        : m_definition(definition), m_kind(kind) {}

    PropertiesKind GetKind() const { return m_kind; }
    void SetTitle(const Util::TString& title);
    // The parts of the header besides the title and the dates.
    void SetShowsCompanyName(bool shows);
    void SetShowsDatePrepared(bool shows);
    void SetShowsReportNumber(bool shows);

private:
    ReportDefTag& m_definition;
    PropertiesKind m_kind;
};

/// The host's window for modifying a report.
class CRMForm;

/// That window's Display page.
struct CRMDisplay {
    enum class Kind { Summary = 1, Columns = 10, PaidThrough = 12 };

    static std::unique_ptr<CRMDisplay> Create(CRMForm* form, Kind kind, std::int32_t layout) {
        return std::make_unique<CRMDisplay>(CRMDisplay{form, kind, layout});
    }

    CRMForm* form;
    Kind kind;
    std::int32_t layout;
};

/// That window's Filters page.
struct CRMFilters {
    enum class Kind { Transactions = 1, List = 2 };

    static std::unique_ptr<CRMFilters> Create(CRMForm* form, Kind kind) {
        return std::make_unique<CRMFilters>(CRMFilters{form, kind});
    }

    CRMForm* form;
    Kind kind;
};
