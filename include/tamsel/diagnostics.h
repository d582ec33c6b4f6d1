#pragma once

// Diagnostics and data repair: dumps for support staff, and the tool that removes damaged transactions.

#include <tamsel/diagnostics/DBPaycheckAnalyze.h>
#include <tamsel/diagnostics/DumpDataHelper.h>
#include <tamsel/diagnostics/PaycheckAnalyzer.h>
#include <tamsel/diagnostics/PayrollDataSync.h>
#include <tamsel/diagnostics/PayrollDataSyncForm.h>
#include <tamsel/diagnostics/PayrollSubscriptionInfo.h>
#include <tamsel/diagnostics/TaxFormDebug.h>
#include <tamsel/diagnostics/VelPayrollYTDDump.h>
