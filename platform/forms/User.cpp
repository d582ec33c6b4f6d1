#include "base/ProcessWide.h"

#include <standin/forms/User.h>
#include <velquin/base/Log.h>

namespace standin {
namespace {

constexpr Util::LogChannel kLog{"messages", Util::LogLevel::Info, Util::LogEvent::General};

class AbsentUser final : public User {
public:
    void Tell(MessageKind /*kind*/, const std::string& text) override {
        Util::Log(kLog)("Not shown: %s", text.c_str());
    }
    bool Confirm(const std::string& question) override {
        Util::Log(kLog)("Declined unseen: %s", question.c_str());
        return false;
    }
};

}  // namespace

std::optional<int> User::Choose(const std::string& question, const std::vector<std::string>& buttons) {
    return Confirm(question + "\n" + buttons.front() + "?") ? std::optional(0) : std::nullopt;
}

User* SetUser(User* user) { return std::exchange(ProcessWide<User*>(), user); }

User& TheUser() {
    User* user = ProcessWide<User*>();
    return user ? *user : ProcessWide<AbsentUser>();
}

void TellHostWouldOpen(const std::string& window) {
    TheUser().Tell(MessageKind::Information, "Velquin would open " + window + ".");
}

}  // namespace standin
