#pragma once

// The payroll reports.

#include <tamsel/reports/CPayChangeDCEConfig.h>
#include <tamsel/reports/CPayRaiseCalcHelper.h>
#include <tamsel/reports/PayrollAxes.h>
#include <tamsel/reports/ReportDefinitions.h>
#include <tamsel/reports/ReportModule.h>
#include <tamsel/reports/StateReportFactory.h>
#include <tamsel/reports/WorkersCompAxes.h>
#include <tamsel/reports/WorkersCompCalcHelper.h>
