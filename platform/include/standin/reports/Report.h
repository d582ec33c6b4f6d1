#pragma once

#include <standin/reports/ReportSupplier.h>

namespace standin {

class Axis;
struct ReportRegistration;

struct ReportOptions {
    /// In place of the report's own.
    std::optional<ReportDates> dates;
    /// Narrows the report's own.
    const TCritEditTag* criteria = nullptr;
    const ReportDefTag* parent = nullptr;
    /// For the report's finish function.
    const void* payload = nullptr;
};

/// The definition of the report window that opened last, or null while none is open.
const ReportDefTag* NewestReportDefinition();

/// A report that is open. What fails throws std::runtime_error, with one line for the user.
class Report {
public:
    explicit Report(ReportType type, const ReportOptions& options = {});
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report();

    ReportDefTag& Definition() { return m_definition; }
    DateRange Dates() const;
    void RefreshToolbar();

    /// Reads the company file afresh.
    ReportTable Run();
    /// Opens the report of the lines behind a cell of the last run of a summary.
    std::unique_ptr<Report> DrillDown(const ReportRow& row, const ReportColumn& column) const;

private:
    ReportTable RunOverLines();

    std::unique_ptr<const ReportRegistration> m_registration;
    ReportDisplayTag m_display;
    ReportDefTag m_definition;
    std::unique_ptr<ReportSupplier> m_supplier;
    std::unique_ptr<Axis> m_rows;
    std::unique_ptr<Axis> m_columns;
};

}  // namespace standin
