#pragma once

#include <velquin/base/Status.h>
#include <velquin/payroll/TaxForms.h>

namespace standin {

/// An id of 0 takes the next free one; another id replaces the form that has it.
Util::Status SaveTaxForm(const VelPayrollTaxForm::Fields& form);

}  // namespace standin
