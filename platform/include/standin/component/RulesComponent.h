#pragma once

// The rules side of the stand-in file-and-pay component: its creatable classes answer from the sample rules
// in resources/component/rules.toml.
//
// A payment period is asked by request type (1 the agency's schedule, 2 the user's, 3 both):
// - the agency's: the template's frequency (its default when the request names none), whose period holds
//   the accrual date. A period that may not cross a month, quarter or year is cut at its end; with
//   SplitPeriodCrossingPaymentsDueTogether both parts are due when the whole would have been.
// - the user's: UserFrequency gives the period (a weekly one ends on the weekday of UserScheduleDate, or on
//   Saturday); the payment is due UserScheduleNum days after it ends, moved by DateRollingPreference
//   (1 forward, 2 back) to a business day of the template's holidays.
// An unknown template, frequency or submit method, or a request without an accrual date, answers
// E_INVALIDARG.

#include <standin/component/RulesRecords.h>

#include <string>

namespace standin {

/// Registers the rules' classes: rules information, form rules, payment period requests and rules lists.
/// ComFaults, or an interceptor, can then withhold any interface version or make any entry fail.
void InstallRulesComponent();
void UninstallRulesComponent();

/// Reads rules written as resources/component/rules.toml is, and keeps nothing of them. A key that nothing
/// reads, or a value of the wrong type, throws std::logic_error with the key's name.
void ReadRules(std::string_view text);

/// The version of the sample rules.
const std::string& SampleRulesVersion();

/// The component's compliance items, as the host would be given them.
std::vector<_com_ptr_t<Rules::IComplianceItem>> ComplianceItems();

}  // namespace standin
