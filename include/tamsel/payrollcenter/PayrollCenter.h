#pragma once

#include <tamsel/export.h>

#include <velquin/base/TString.h>

namespace PayrollCenter {

/// Has the host synchronise with the file-and-pay service, under the payroll feature lock. While another
/// user holds that lock, nothing runs and this user is told so.
TAMSEL_API void SyncFileAndPay();

/// Whether the payroll service wants its web pages shown in the Payroll Centre.
TAMSEL_API bool IsWebMarketingContentEnabled();
/// Where those pages are; empty when the service has not said.
TAMSEL_API Util::TString GetWebMarketingContentUriFromPaystat();

}  // namespace PayrollCenter
