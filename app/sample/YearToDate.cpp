#include "app/Errors.h"
#include "app/sample/Aspects.h"

#include <standin/payroll/YearToDate.h>

namespace velhost::sample {

void AddYearToDate(const Plan& /*plan*/) { Require(standin::RebuildYearToDate()); }

}  // namespace velhost::sample
