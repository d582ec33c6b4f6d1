#pragma once

#include <tamsel/export.h>

#include <velquin/reports/AxisFunc.h>

// The axes that lay lines out by workers' compensation code.

/// A row for each period in which a code has one rate.
TAMSEL_API CreateAxisFunc CreateWorkersCompSmryAxis;
/// The same rows, with every name under each.
TAMSEL_API CreateAxisFunc CreateWorkersCompByEEAxis;
/// A row for each code.
TAMSEL_API CreateAxisFunc CreateWorkersCompListAxis;
/// Every code under every job.
TAMSEL_API CreateAxisFunc CreateWorkersCompByJobAxis;
/// The sub-columns from gross wages to the adjusted premium.
TAMSEL_API CreateAxisFunc CreateWorkersCompColAxis;

TAMSEL_API FindTxInAxisFunc FindTxInWorkersCompSmry;
TAMSEL_API FindTxInAxisFunc FindTxInWorkersCompByEE;
TAMSEL_API FindTxInAxisFunc FindTxInWorkersCompList;
TAMSEL_API FindTxInAxisFunc FindTxInWorkersCompByJob;
TAMSEL_API FindTxInAxisFunc FindTxInWorkerCompColAxis;

TAMSEL_API SetQZAxisFunc SetQZWorkersCompSmryAxis;
TAMSEL_API SetQZAxisFunc SetQZWorkersCompByEEAxis;
TAMSEL_API SetQZAxisFunc SetQZWorkersCompListAxis;
TAMSEL_API SetQZAxisFunc SetQZWorkersCompByJobAxis;
TAMSEL_API SetQZAxisFunc SetQZWorkersCompColAxis;

TAMSEL_API SetTCritAxisFunc SetTCritWorkersCompSmry;
TAMSEL_API SetTCritAxisFunc SetTCritWorkersCompByEE;
TAMSEL_API SetTCritAxisFunc SetTCritWorkersCompList;
TAMSEL_API SetTCritAxisFunc SetTCritWorkersCompByJob;
TAMSEL_API SetTCritAxisFunc SetTCritWorkersCompColAxis;
