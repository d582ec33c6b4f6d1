#pragma once

#include <cstdint>

namespace VelEnumerations {

/// The state retirement reports have no names of their own: see IsStateRetirementReport.
enum class StandardReportType : std::int32_t {
    None = 0,
    /// The host's own: every line of every transaction.
    TransactionDetail = 23,
    PayrollSummary = 104,
    LiabilityBalances = 105,
    PayItemQuickReport = 110,
    TransByPayItem = 111,
    TransByLiabilityItem = 113,
    EmployeeEarnings = 202,
    TransByW2Item = 212,
    PayItemDetail = 234,
    TransactionJournal = 235,
    TransByPayee = 236,
    EmployeeStateTaxes = 246,
    PayrollDetailReview = 253,
    WorkersCompSummary = 347,
    WorkersCompByEmployee = 348,
    WorkersCompByJob = 349,
    WorkersCompDetail = 350,
    WorkersCompList = 351,
    EmployeePayDates = 361,
    ScheduledLiabilityDetail = 362,
    PayChange = 424,
};

}  // namespace VelEnumerations

using ReportType = VelEnumerations::StandardReportType;

constexpr bool IsStateRetirementReport(ReportType type) {
    const auto id = static_cast<std::int32_t>(type);
    return (id >= 425 && id <= 427) || (id >= 434 && id <= 482);
}

/// The group of reports that the payroll reports are listed in.
inline constexpr std::int32_t kPayrollReportGroup = 7;

enum class AxisId : std::int32_t {
    None = 0,
    // The engine's own.
    ByEmployee = 17,
    ByName = 18,
    HoursAndAmount = 24,
    ByTransaction = 48,
    // Those that the payroll library registers.
    PaySummary = 61,
    PayLiabilities = 62,
    PayItems = 66,
    PayLiabilityItems = 68,
    W2PayItems = 75,
    PayItemsByName = 78,
    WorkersCompColumns = 98,
    WorkersCompByEmployee = 99,
    WorkersCompSummary = 100,
    WorkersCompList = 101,
    WorkersCompByJob = 102,
};
