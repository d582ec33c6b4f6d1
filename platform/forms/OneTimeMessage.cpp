#include <velquin/base/Folders.h>
#include <velquin/base/IniFile.h>
#include <velquin/base/Strings.h>
#include <velquin/forms/OneTimeMessage.h>

namespace {

constexpr const char* kSection = "Shown";

Util::TString File() { return GetStartupDir() + "Messages.ini"; }

Util::TString Key(MessageId id) { return Util::FormatString("%d", id); }

}  // namespace

bool OneTimeMessageAsked(MessageId id) {
    return !_UtilGetPrivateProfileString(kSection, Key(id).c_str(), "", SIZE_MAX, File()).IsEmpty();
}

void OneTimeMessage(MessageId id) {
    InfoMsgO("onetimemessage", GetVelWinInstance(), {id, 0});
    _UtilWritePrivateProfileString(kSection, Key(id).c_str(), "yes", File());
}
