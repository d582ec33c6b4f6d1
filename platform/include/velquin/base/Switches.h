#pragma once

#include <velquin/base/TString.h>

#include <string>

// Switches that turn features on and off from outside the program.

namespace FileSystem::DCE {

/// A value of the remote configuration. False, with `value` untouched, when the key is missing.
bool GetValue(const std::string& key, std::string& value);

}  // namespace FileSystem::DCE

namespace KillSwitchHelper {

/// The local setting of a feature's switch, else the remote one, else the empty text.
Util::TString GetKeyValueFromIniOrDCE(const char* feature, const char* name);
/// Whether that switch is "1" or "true".
bool IsFeatureEnabled(const char* feature, const char* name);

}  // namespace KillSwitchHelper
