#pragma once

#include <velquin/base/Date.h>

/// The settings that the payroll service sends along with its updates.
namespace PayrollStatus {

/// False, with `value` untouched, when there is no such setting.
bool GetPaystatString(const Util::TString& section, const Util::TString& key, Util::TString& value);

/// The section whose keys name features, with the value "y" for those that the service offers.
inline constexpr const char* kFeaturesSection = "Features";
inline constexpr const char* kDdStatusFeature = "enableDdStatusFeature";

bool PayrollFeatureAvailable(const Util::TString& feature);
inline bool isDdStatusFeatureAvailable() { return PayrollFeatureAvailable(kDdStatusFeature); }

/// The company's id among the vendor's online services; empty when it has none.
Util::TString GetRealmID();

}  // namespace PayrollStatus

/// The day that support staff have set for payroll to take as today, or the null date. It is the setting
/// "PayrollDate" of the section "Testing", as YYYY-MM-DD.
DateType32 GetPayrollTestDate();
