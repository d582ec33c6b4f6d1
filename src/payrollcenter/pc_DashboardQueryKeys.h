#pragma once

#include <velquin/base/TString.h>

enum class WebPage { PayEmployees = 0, PayLiabilities = 1, FileForms = 2, Other = 3 };

/// The keys that tell a web page which services and options the company has, each with its leading "&".
/// `alreadyPaysElectronically` keeps the pay-liabilities page from offering that.
Util::TString AppendDashboardQueryKeys(WebPage page, bool alreadyPaysElectronically);
