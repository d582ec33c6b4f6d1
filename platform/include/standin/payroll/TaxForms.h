#pragma once

#include <velquin/base/Status.h>
#include <velquin/payroll/TaxForms.h>

#include <cstdint>

namespace standin {

/// An id of 0 takes the next free one; another id replaces the form that has it.
Util::Status SaveTaxForm(const VelPayrollTaxForm::Fields& form);

/// Keeps the service's answer about a form that went with its payment, on the form's row found by the
/// service's id of the filing: the first answer lists `form` among those filed, a later one brings its
/// status, acknowledgement, confirmation and message up to date. One step, so that two processes that keep
/// answers at once list the form once.
Util::Status KeepFilingAnswer(std::int64_t filingId, const VelPayrollTaxForm::Fields& form);

/// How often the host has been asked whether the payroll has outgrown what it may do without the service
/// (CheckForPayrollOverflowError), in this process.
int PayrollOverflowChecks();

}  // namespace standin
