#pragma once

// The list elements of the sample company that more than one aspect needs, and its employer id.

#include "app/Errors.h"

#include <standin/company/Lists.h>

#include <array>

namespace velhost::sample {

/// As the company and the federal agencies know it.
inline constexpr const char* kEmployerId = "00-1234567";

// Accounts
inline constexpr const char* kChecking = "Checking";
inline constexpr const char* kPayrollLiabilities = "Payroll Liabilities";
inline constexpr const char* kWageExpenses = "Wages";
inline constexpr const char* kTaxExpenses = "Payroll Taxes";

// Vendors and jobs
inline constexpr const char* kTreasury = "United States Treasury";
inline constexpr const char* kStateAgency = "Employment Development Department";
inline constexpr const char* kHealthInsurer = "Seacliff Health Plan";
inline constexpr const char* kRetirementProgram = "State Retirement Program";
inline constexpr std::array kJobs{"Library Annex", "Orchard Lane Houses", "Pier Cafe Remodel"};

// Payroll items
inline constexpr const char* kSalary = "Salary";
inline constexpr const char* kHourlyWage = "Hourly Wage";
inline constexpr const char* kOvertime = "Overtime";
inline constexpr const char* kCommission = "Commission";
inline constexpr const char* kHealthInsurance = "Health Insurance";
inline constexpr const char* kStateRetirement = "State Retirement Savings";
inline constexpr const char* kFederalWithholding = "Federal Withholding";
inline constexpr const char* kSocialSecurityEmployee = "Social Security Employee";
inline constexpr const char* kSocialSecurityCompany = "Social Security Company";
inline constexpr const char* kMedicareEmployee = "Medicare Employee";
inline constexpr const char* kMedicareCompany = "Medicare Company";
inline constexpr const char* kFederalUnemployment = "Federal Unemployment";
inline constexpr const char* kStateWithholding = "CA Withholding";
inline constexpr const char* kStateUnemployment = "CA Unemployment";

// Workers' compensation codes
inline constexpr const char* kCarpentryCode = "5403";
inline constexpr const char* kSalesCode = "8742";
inline constexpr const char* kClericalCode = "8810";

/// The record number of an element that an earlier aspect has made.
template <class Element>
RecordNumber Named(const Util::TString& name) {
    const RecordNumber found = standin::FindRecordNumber(Element::kList, name);
    if (found == 0) throw Failure("the sample company has no " + std::string(name.View()));
    return found;
}

}  // namespace velhost::sample
