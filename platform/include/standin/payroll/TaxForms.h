#pragma once

#include <velquin/base/Status.h>
#include <velquin/payroll/TaxForms.h>

namespace standin {

/// An id of 0 takes the next free one; another id replaces the form that has it.
Util::Status SaveTaxForm(const VelPayrollTaxForm::Fields& form);

/// How often the host has been asked whether the payroll has outgrown what it may do without the service
/// (CheckForPayrollOverflowError), in this process.
int PayrollOverflowChecks();

}  // namespace standin
