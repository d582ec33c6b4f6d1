#pragma once

#include <tamsel/export.h>

#include <velquin/reports/AxisFunc.h>

// The axes that group payroll items by category.

/// From gross to net pay, then the employer's costs.
TAMSEL_API CreateAxisFunc CreatePaySmryAxis;
TAMSEL_API CreateAxisFunc CreatePayLiabAxis;
TAMSEL_API CreateAxisFunc CreatePayItemAxis;
/// The items of the definition's W-2 selection.
TAMSEL_API CreateAxisFunc CreateW2PayItemAxis;
TAMSEL_API CreateAxisFunc CreatePayLiabItemAxis;
/// Every item under every name.
TAMSEL_API CreateAxisFunc CreateYtdEmpPItemAxis;

TAMSEL_API FindTxInAxisFunc FindTxInPaySmryAxis;
TAMSEL_API FindTxInAxisFunc FindTxInPayItemAxis;
TAMSEL_API FindTxInAxisFunc FindTxInYtdEmpPItemAxis;

TAMSEL_API SetQZAxisFunc SetQZPaySmryAxis;
TAMSEL_API SetQZAxisFunc SetQZPayLiabAxis;
TAMSEL_API SetQZAxisFunc SetQZPayItemAxis;
TAMSEL_API SetQZAxisFunc SetQZYtdEmpPItemAxis;

TAMSEL_API SetTCritAxisFunc SetTCritPayItemAxis;
TAMSEL_API SetTCritAxisFunc SetTCritYtdEmpPItemAxis;

TAMSEL_API ClearTCritAxisFunc ClearTCritPayItemAxis;
TAMSEL_API ClearTCritAxisFunc ClearTCritYtdEmpPItemAxis;
