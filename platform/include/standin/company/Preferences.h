#pragma once

#include <velquin/base/Date.h>
#include <velquin/company/RecordNumber.h>

#include <functional>

namespace standin {

/// Everything behind PrefsTag and CPayrollDynPrefs.
struct Preferences {
    Util::TString companyName;
    Util::TString employerId;
    bool usesMultiCurrency = false;
    Util::TString homeCurrency;
    /// The books are closed through this day.
    DateType32 closingDate;
    bool isMultiUser = false;

    Util::TString rulesVersion;
    RecordNumber payLiabilityAccount = 0;
    bool hasPendingEPayments = false;
    bool hasPendingEFilings = false;
    bool needsPayrollUpdate = false;

    Util::TString syncToken;
    std::int16_t localNextPayrollItemId = 0;
    std::int16_t localNextEmployeeId = 0;
    std::uint32_t localNextPayrollTxId = 0;
    std::uint32_t localNextPaycheckId = 0;
    std::int16_t serverNextPayrollItemId = 0;
    std::int16_t serverNextEmployeeId = 0;
    std::uint32_t serverNextPayrollTxId = 0;
    std::uint32_t serverNextPaycheckId = 0;

    /// Of workers' compensation: the premium part of overtime pay is no wage that premiums are charged on.
    bool excludesOvertimePremium = false;
};

/// Blank while no company is open.
Preferences ReadPreferences();

/// Reads, changes and saves them in one transaction.
Util::Status ChangePreferences(const std::function<void(Preferences&)>& change);

}  // namespace standin
