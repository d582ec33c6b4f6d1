#pragma once

#include <tamsel/export.h>

// The host calls these once after loading the library, in this order.

/// Notes the host's handles. Answers 0.
TAMSEL_API int VelPUInitModule();
TAMSEL_API void RegisterStdAxes();
/// The report definitions, then the report templates.
TAMSEL_API void RegisterStdReports();
