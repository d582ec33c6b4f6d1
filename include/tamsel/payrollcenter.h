#pragma once

// The Payroll Centre: its panes, their lists, and the commands behind them.

#include <tamsel/payrollcenter/CPayrollDates.h>
#include <tamsel/payrollcenter/DashboardClientPane.h>
#include <tamsel/payrollcenter/ListHelpers.h>
#include <tamsel/payrollcenter/RowList.h>
#include <tamsel/payrollcenter/Status.h>
#include <tamsel/payrollcenter/SubTabStatus.h>
#include <tamsel/payrollcenter/TabbedPane.h>
