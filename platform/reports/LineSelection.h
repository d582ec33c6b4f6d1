#pragma once

#include <standin/reports/ReportSupplier.h>
#include <velquin/company/TCritType.h>

#include <functional>

namespace standin {

/// The lines of one run of a report: those that meet its criteria and that its supplier includes.
class LineSelection {
public:
    /// `criteria` hold what the axes have asked for.
    LineSelection(const ReportDefTag& definition, DateRange dates, TCritType criteria,
                  ReportSupplier& supplier);

    /// Shows progress. Throws std::runtime_error when the company file cannot be read.
    void ForEach(const std::function<void(const TargType&)>& visit) const;

    /// The line's amount with the sign that the report gives it.
    BalType Amount(const TargType& line) const {
        return m_reversedItems.TestBitN(line.Data().payItem) ? BalNegate(line.GetAmount()) : line.GetAmount();
    }

private:
    void SelectPayItems(bool isLiabilityView);
    bool Matches(const TargetData& line) const;
    bool MatchesName(const TargetData& line) const;

    TCritEditTag m_wanted;
    TCritType m_criteria;
    ReportSupplier& m_supplier;
    BitMap m_employees;
    BitMap m_reversedItems;
    /// The chosen elements; zero or less where none is chosen.
    RecordNumber m_name;
    RecordNumber m_lineName;
    RecordNumber m_code;
};

}  // namespace standin
