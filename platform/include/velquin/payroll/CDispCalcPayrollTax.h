#pragma once

#include <velquin/base/Switches.h>

class CDispCalcPayrollTax {
public:
    /// Whether reports show, beside each tax, what it should have been.
    static bool DisplayCalcPayrollTax() {
        return KillSwitchHelper::IsFeatureEnabled("Payroll", "DisplayCalcPayrollTax");
    }
};
