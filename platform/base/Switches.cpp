#include <velquin/base/Folders.h>
#include <velquin/base/IniFile.h>
#include <velquin/base/Strings.h>
#include <velquin/base/Switches.h>

// Both kinds of switch live in switches.ini of the start-up folder: a feature's switches in a section of
// its name, and the section [remote] in place of the remote configuration.
namespace {

Util::TString Setting(const char* section, const char* key) {
    constexpr std::size_t kLongestValue = 2048;
    return _UtilGetPrivateProfileString(section, key, "", kLongestValue, GetStartupDir() + "switches.ini");
}

}  // namespace

bool FileSystem::DCE::GetValue(const std::string& key, std::string& value) {
    const Util::TString setting = Setting("remote", key.c_str());
    if (setting.IsEmpty()) return false;
    value = setting.View();
    return true;
}

Util::TString KillSwitchHelper::GetKeyValueFromIniOrDCE(const char* feature, const char* name) {
    const Util::TString local = Setting(feature, name);
    return local.IsEmpty() ? Setting("remote", name) : local;
}

bool KillSwitchHelper::IsFeatureEnabled(const char* feature, const char* name) {
    const Util::TString value = GetKeyValueFromIniOrDCE(feature, name);
    return value == "1" || Util::EqualIgnoringCase(value, "true");
}
