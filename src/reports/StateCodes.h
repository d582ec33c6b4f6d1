#pragma once

#include <velquin/reports/ReportIds.h>

#include <span>
#include <vector>

/// The state retirement report of a state's programme, and the code by which the programme's payroll items
/// are known.
struct StateCode {
    ReportType report;
    const char* code;
};

/// In the order of the codes. A report that has two codes has them next to each other, its first the older.
std::span<const StateCode> StateCodes();

/// The codes of one report, the older first. None for a report that is no state's.
std::vector<const char*> StateCodesOf(ReportType report);
