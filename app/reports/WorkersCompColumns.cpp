#include "app/reports/ReportColumns.h"

#include <tamsel/reports/WorkersCompCalcHelper.h>

namespace velhost {
namespace {

using Figure = const BalType& (*)(const TargType* line);

constexpr std::pair<ColumnId, Figure> kFigureOfColumn[] = {
    {ColumnId::OvertimePremium, WorkersCompCalcHelper::GetOvertimePremium},
    {ColumnId::WorkersCompWages, WorkersCompCalcHelper::GetWCWages},
    {ColumnId::WorkersCompRate, WorkersCompCalcHelper::GetWCRate},
    {ColumnId::WorkersCompPremium, WorkersCompCalcHelper::GetWCPremium},
    {ColumnId::ModificationFactor, WorkersCompCalcHelper::GetModFactorRate},
    {ColumnId::AdjustedPremium, WorkersCompCalcHelper::GetWCAdjustedPremium},
};

class WorkersCompColumns final : public standin::ReportSupplier {
public:
    explicit WorkersCompColumns(const ReportDefTag& definition)
        : m_definition(definition), m_modFactorHandler(&definition) {
        WorkersCompCalcHelper::Begin(&m_definition);
    }
    WorkersCompColumns(const WorkersCompColumns&) = delete;
    WorkersCompColumns& operator=(const WorkersCompColumns&) = delete;
    ~WorkersCompColumns() override { WorkersCompCalcHelper::End(&m_definition); }

    /// The codes' rates may have changed since the last run, and another user may have changed the factor.
    void StartRun(DateRange /*dates*/) override {
        WorkersCompCalcHelper::MaybeSignalRefresh(EdListTypeType::WorkersCompCode);
        WorkersCompCalcHelper::MaybeSignalModFactorRefresh();
    }

    std::optional<standin::ReportCell> Cell(ColumnId column, const TargType& line) override {
        for (const auto& [id, figure] : kFigureOfColumn)
            if (id == column) return figure(&line);
        return std::nullopt;
    }

private:
    const ReportDefTag& m_definition;
    CRptModFactorHandler m_modFactorHandler;
};

}  // namespace

std::unique_ptr<standin::ReportSupplier> WorkersCompColumnsOf(ReportDefTag& definition) {
    if (!WorkersCompCalcHelper::IsWorkersCompReport(&definition)) return nullptr;
    return std::make_unique<WorkersCompColumns>(definition);
}

}  // namespace velhost
