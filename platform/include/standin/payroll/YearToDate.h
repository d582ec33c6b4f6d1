#pragma once

#include <velquin/base/Status.h>

namespace standin {

/// Fills both year-to-date stores afresh from the company's paychecks, as the payroll keeps them up.
Util::Status RebuildYearToDate();

}  // namespace standin
