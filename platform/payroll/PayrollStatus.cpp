/*
 * Reads and writes payroll settings as text, each under a section and a key. The feature check and
 * the test date are both built on GetPaystatString, so with no company file open a feature counts
 * as unavailable.
 */
#include "company/Sql.h"
#include "payroll/ServiceRecord.h"

#include <standin/company/CompanyFile.h>
#include <velquin/base/Strings.h>
#include <velquin/payroll/PayrollStatus.h>

using standin::Sql;

bool PayrollStatus::GetPaystatString(const Util::TString& section, const Util::TString& key,
                                     Util::TString& value) {
    if (!standin::IsCompanyFileOpen()) return false;
    bool found = false;
    standin::Guarded([&] {
        Sql row("SELECT value FROM payroll_status_value WHERE section = ? AND key = ?", section, key);
        found = row.Step();
        // Assigned just when a row is found, so on a miss the caller's text stays as it was.
        if (found) value = row.Get<Util::TString>(0);
    });
    return found;
}

bool PayrollStatus::PayrollFeatureAvailable(const Util::TString& feature) {
    Util::TString value;
    return GetPaystatString(kFeaturesSection, feature, value) && Util::EqualIgnoringCase(value, "y");
}

Util::TString PayrollStatus::GetRealmID() { return standin::CurrentSubscription().realmId; }

DateType32 GetPayrollTestDate() {
    Util::TString value;
    // The result can be ignored, since a miss leaves the text empty. Text that cannot be read as
    // an ISO date becomes NullDate.
    PayrollStatus::GetPaystatString("Testing", "PayrollDate", value);
    return StringToDate(value.View(), DateFormat::Iso).value_or(NullDate());
}

Util::Status standin::SavePayrollStatusValue(const Util::TString& section, const Util::TString& key,
                                             const Util::TString& value) {
    // No columns are named, so section, key and value must stand in the table's own order.
    return Guarded(
        [&] { Sql("REPLACE INTO payroll_status_value VALUES (?, ?, ?)", section, key, value).Run(); });
}
