/*
 * Tests a line in memory against views, payroll item and an inclusive date range, which a zero end
 * date leaves open.
 */
#include <velquin/company/TCritType.h>

bool TCritType::Selects(const TargetData& line) const {
    const DateType32 date = dateKind == DateKind::PayrollEffectiveDate ? line.effectiveDate : line.date;
    return views.Has(line.view) && SelectsPayItem(line.payItem) && date >= from &&
           (to.IsZero() || date <= to);
}
