#pragma once

#include <tamsel/export.h>

#include <velquin/base/Notify.h>
#include <velquin/base/TString.h>

namespace PayrollCenter {

/// Adds the Payroll Centre's commands to the host's once the host says that its modules are initialised. The
/// library holds one for as long as it is loaded.
class TAMSEL_API PayrollCenterInitMod final : public CNotify<CNotifyInitMod> {
    void OnNotify(const CNotifyInitMod* initialised) override;
};

/// Has the host synchronise with the file-and-pay service, under the payroll feature lock. While another
/// user holds that lock, nothing runs and this user is told so.
TAMSEL_API void SyncFileAndPay();

/// Whether the payroll service wants its web pages shown in the Payroll Centre.
TAMSEL_API bool IsWebMarketingContentEnabled();
/// Where those pages are; empty when the service has not said.
TAMSEL_API Util::TString GetWebMarketingContentUriFromPaystat();

}  // namespace PayrollCenter
