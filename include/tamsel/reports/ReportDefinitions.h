#pragma once

#include <tamsel/export.h>

#include <velquin/reports/CreateReportFuncs.h>
#include <velquin/windows/Geometry.h>

class CCPayItem;

TAMSEL_API DefineReportFunc VelPRptCreateSmry;
/// Covers the year through the end of last month.
TAMSEL_API DefineReportFunc VelPRptCreateLiab;
TAMSEL_API DefineReportFunc VelPRptCreatePayItemQR;
TAMSEL_API DefineReportFunc VelPRptCreateTransByPayItem;
TAMSEL_API DefineReportFunc VelPRptCreateTransByPayLiabItem;
TAMSEL_API DefineReportFunc VelPRptCreateEmployeeJournal;
TAMSEL_API DefineReportFunc VelPRptCreateTransByW2PayItem;
TAMSEL_API DefineReportFunc VelPRptCreateItemDetail;
TAMSEL_API DefineReportFunc VelPRptCreateTransJournal;
TAMSEL_API DefineReportFunc VelPRptCreateTrans;
TAMSEL_API DefineReportFunc VelPRptEmployeeStateTaxesDetail;
TAMSEL_API DefineReportFunc VelPRptCreateYtdEmpPItemDetail;

/// The payload is a W2Selection, or null.
TAMSEL_API FinishReportFunc VelPW2TransRptFinishCreate;

// These two definitions refuse while their remote switch is off. Their finish functions show an
// introduction, once.
TAMSEL_API DefineReportFunc VelPRptPayChangeDetail;
TAMSEL_API FinishReportFunc FinishPayChangeReport;
TAMSEL_API DefineReportFunc VelPRptStateRetirementDetail;
TAMSEL_API FinishReportFunc FinishStateRetirementReport;

/// Opens the report of one payroll item's lines of this year. Null when it cannot.
TAMSEL_API HWND RptQuickPayItem(const CCPayItem& item);
