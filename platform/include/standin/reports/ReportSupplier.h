#pragma once

#include <standin/reports/ReportTable.h>
#include <velquin/company/TargType.h>
#include <velquin/reports/ReportDef.h>

#include <memory>
#include <optional>

namespace standin {

/// The application's part in one report: the figures that the engine cannot work out, and which lines belong.
/// It is made when the report opens and destroyed when it closes.
class ReportSupplier {
public:
    virtual ~ReportSupplier() = default;

    /// Before each run.
    virtual void StartRun(DateRange /*dates*/) {}
    /// Asked about each line that meets the report's criteria.
    virtual bool Includes(const TargType& /*line*/) { return true; }
    /// Nothing leaves the cell to the engine. A transaction report asks in the order of its rows; a summary
    /// asks for the columns behind its sub-columns, and adds up all but the rates.
    virtual std::optional<ReportCell> Cell(ColumnId /*column*/, const TargType& /*line*/) {
        return std::nullopt;
    }
};

/// Answers null for a report that is none of its business. The definition outlives the supplier.
using ReportSupplierFactory = std::unique_ptr<ReportSupplier>(ReportDefTag& definition);

/// A report gets its supplier from the first factory that has one for it.
void AddReportSupplier(ReportSupplierFactory* factory);

}  // namespace standin
