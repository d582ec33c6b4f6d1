#pragma once

#include <tamsel/export.h>

/// Starts the support tool TaxFormDebug of the start-up folder and hands it `number`, without waiting for it.
/// When the tool cannot be started, warns the user and answers false.
TAMSEL_API bool DebugVelPayrollTaxForms(int number);
