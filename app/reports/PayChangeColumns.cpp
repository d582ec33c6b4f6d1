#include "app/reports/ReportColumns.h"

#include <tamsel/reports/CPayRaiseCalcHelper.h>

namespace velhost {
namespace {

class PayChangeColumns final : public standin::ReportSupplier {
public:
    explicit PayChangeColumns(const ReportDefTag& definition) : m_definition(definition) {
        CPayRaiseCalcHelper::Begin(&m_definition);
    }
    PayChangeColumns(const PayChangeColumns&) = delete;
    PayChangeColumns& operator=(const PayChangeColumns&) = delete;
    ~PayChangeColumns() override { CPayRaiseCalcHelper::End(&m_definition); }

    void StartRun(DateRange dates) override {
        CPayRaiseCalcHelper::GeneratePayChangeReportData(dates.from, dates.to);
    }

    bool Includes(const TargType& line) override {
        return CPayRaiseCalcHelper::isValidTargetToInclude(line.GetTransRecNum(), line.GetRecNum());
    }

    std::optional<standin::ReportCell> Cell(ColumnId column, const TargType& line) override {
        const TransPtrType id = line.GetRecNum();
        switch (column) {
            // A paycheck's date and period head its first row only.
            case ColumnId::PayDate:
            case ColumnId::PayPeriod:
                if (CPayRaiseCalcHelper::isFirstTransactionRow(line.GetTransRecNum(), id))
                    return std::nullopt;
                return Util::TString();
            case ColumnId::PreviousRate: return CPayRaiseCalcHelper::GetPreviousRate(id);
            case ColumnId::CurrentRate: return CPayRaiseCalcHelper::GetCurrentRate(id);
            case ColumnId::PayChange: return CPayRaiseCalcHelper::GetPayChange(id);
            case ColumnId::AmountPaid: return CPayRaiseCalcHelper::GetTotalAmountPaid(id);
            case ColumnId::RateComments: return CPayRaiseCalcHelper::GetRateComments(id);
            default: return std::nullopt;
        }
    }

private:
    const ReportDefTag& m_definition;
};

}  // namespace

std::unique_ptr<standin::ReportSupplier> PayChangeColumnsOf(ReportDefTag& definition) {
    if (!CPayRaiseCalcHelper::IsPayRaiseReport(&definition)) return nullptr;
    return std::make_unique<PayChangeColumns>(definition);
}

}  // namespace velhost
