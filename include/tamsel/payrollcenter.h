#pragma once

// The Payroll Centre: its panes, their lists, and the commands behind them.

#include <tamsel/payrollcenter/CDashPayDates.h>
#include <tamsel/payrollcenter/CDashPayForms.h>
#include <tamsel/payrollcenter/CDashPayFormsHistory.h>
#include <tamsel/payrollcenter/CDashPayHistory.h>
#include <tamsel/payrollcenter/CDashPayLiabHistory.h>
#include <tamsel/payrollcenter/CDashPayLiabScheduler.h>
#include <tamsel/payrollcenter/CDashSubscriptionStatus.h>
#include <tamsel/payrollcenter/CDashWebViewer.h>
#include <tamsel/payrollcenter/CPayrollDates.h>
#include <tamsel/payrollcenter/CSubscriptionStatus.h>
#include <tamsel/payrollcenter/DashboardClientPane.h>
#include <tamsel/payrollcenter/DateChangedTimer.h>
#include <tamsel/payrollcenter/EfilingHistoryListCtrl.h>
#include <tamsel/payrollcenter/FormatPositional.h>
#include <tamsel/payrollcenter/PayFormAddDlg.h>
#include <tamsel/payrollcenter/PayFormsListCtrl.h>
#include <tamsel/payrollcenter/PayHistoryListCtrl.h>
#include <tamsel/payrollcenter/PayLiabHistoryAllPaymentsListCtrl.h>
#include <tamsel/payrollcenter/PayLiabHistoryEPaymentsListCtrl.h>
#include <tamsel/payrollcenter/PayLiabilityReminderEvent.h>
#include <tamsel/payrollcenter/PaySchedulesListCtrl.h>
#include <tamsel/payrollcenter/PayrollCenter.h>
#include <tamsel/payrollcenter/RowStatus.h>
#include <tamsel/payrollcenter/SavedFilingListCtrl.h>
#include <tamsel/payrollcenter/SchedLiabListCtrl.h>
#include <tamsel/payrollcenter/SubTabStatus.h>
#include <tamsel/payrollcenter/TabbedPane.h>
