#include "app/reports/ReportColumns.h"

#include <tamsel/reports/StateReportFactory.h>

namespace velhost {
namespace {

/// A row for each employee, on the line that the calculator keys them by.
class StateRetirementColumns final : public standin::ReportSupplier {
public:
    explicit StateRetirementColumns(ReportType report) : m_report(report) {
        StateReportFactory::Begin(m_report);
    }
    StateRetirementColumns(const StateRetirementColumns&) = delete;
    StateRetirementColumns& operator=(const StateRetirementColumns&) = delete;
    ~StateRetirementColumns() override { StateReportFactory::End(m_report); }

    void StartRun(DateRange dates) override {
        StateReportFactory::GenerateStateRetirementReport(dates.from, dates.to, m_report);
    }

    bool Includes(const TargType& line) override {
        return StateReportFactory::isValidTarget(line.GetTransRecNum(), line.GetRecNum(), m_report);
    }

    std::optional<standin::ReportCell> Cell(ColumnId column, const TargType& line) override {
        const TransPtrType key = line.GetRecNum();
        switch (column) {
            case ColumnId::FirstName: return StateReportFactory::GetFirstName(key, m_report);
            case ColumnId::LastName: return StateReportFactory::GetLastName(key, m_report);
            case ColumnId::AccountNumber: return StateReportFactory::GetAccountNum(key, m_report);
            case ColumnId::Contribution: return StateReportFactory::GetPayrollItemAmount(key, m_report);
            default: return std::nullopt;
        }
    }

private:
    ReportType m_report;
};

}  // namespace

std::unique_ptr<standin::ReportSupplier> StateRetirementColumnsOf(ReportDefTag& definition) {
    if (!StateReportFactory::isValidReport(definition.type)) return nullptr;
    return std::make_unique<StateRetirementColumns>(definition.type);
}

}  // namespace velhost
