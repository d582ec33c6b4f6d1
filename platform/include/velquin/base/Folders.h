#pragma once

#include <velquin/base/TString.h>

/// The application's start-up folder, ending in a separator.
Util::TString GetStartupDir();
