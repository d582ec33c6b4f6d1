#include <tamsel/frame/VelPLock.h>
#include <tamsel/payrollcenter/PayrollCenter.h>

#include <velquin/forms/ExecuteCommand.h>
#include <velquin/payroll/PayrollStatus.h>

namespace PayrollCenter {
namespace {

Util::TString WebMarketingSetting(const char* key) {
    Util::TString value;
    PayrollStatus::GetPaystatString("PayrollCenterRevamp", key, value);
    return value;
}

}  // namespace

void SyncFileAndPay() {
    VelPLock lock;
    if (lock.LockFeature(nullptr, true))
        ExecuteCommandInCurrentContext(CCommandAndArgs("velw:fileandpay_sync"));
}

bool IsWebMarketingContentEnabled() {
    const Util::TString enabled = WebMarketingSetting("WebMarketingContentEnabled");
    return enabled == "y" || enabled == "Y";
}

Util::TString GetWebMarketingContentUriFromPaystat() { return WebMarketingSetting("WebMarketingContentUri"); }

}  // namespace PayrollCenter
