#pragma once

#include <velquin/base/Date.h>

// The payroll service's pages and windows. Each call returns when its page has been dealt with.

namespace CTrackCode {

/// Tells the next page from where the user came to it.
void SetTrackCode(const Util::TString& code);

}  // namespace CTrackCode

void AboutPayrollSubscription();
void DoPayrollMaintPage();
void DoPayrollCCMaintPage();
void DoPayrollSignup();
void DoViewPayroll();
/// Offers direct deposit to a user who came from `accessPoint`.
void DoDDXSell(const Util::TString& accessPoint);
/// Where the direct deposits of the payroll of that pay period are.
void DoViewDdStatus(DateType32 periodEnd);
