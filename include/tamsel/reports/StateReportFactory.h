#pragma once

#include <tamsel/reports/StateRetirementCalcHelper.h>

#include <string>

/// The calculators of the open state retirement reports, one for each report id, and the questions that the
/// engine asks of them. An id that is no state retirement report, or whose report is not open, gets null,
/// false or empty answers.
class TAMSEL_API StateReportFactory {
public:
    static void Begin(ReportType report);
    /// Ends what a Begin of the same id began; without one it changes nothing.
    static void End(ReportType report);

    /// False when the report is not open.
    static bool GenerateStateRetirementReport(DateType32 from, DateType32 to, ReportType report);
    static Util::TString GetFirstName(TransPtrType key, ReportType report);
    static Util::TString GetLastName(TransPtrType key, ReportType report);
    static Util::TString GetAccountNum(TransPtrType key, ReportType report);
    static BalType GetPayrollItemAmount(TransPtrType key, ReportType report);
    static bool isValidTarget(TransPtrType line, TransPtrType key, ReportType report);

    static StateRetirementCalcHelper* getId(ReportType report);
    static bool isValidReport(ReportType report) { return IsStateRetirementReport(report); }

    /// Sends a usage event: the user has filtered the report for its state.
    static void TrackStateTypeDetails(std::string accessPoint, ReportType report);
};
