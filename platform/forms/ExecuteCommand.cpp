#include <velquin/forms/AppMsg.h>
#include <velquin/forms/ExecuteCommand.h>
#include <velquin/forms/Messages.h>

namespace {

constexpr Util::LogChannel kLog{"commands", Util::LogLevel::Trace, Util::LogEvent::Diagnostic};
constexpr Util::TextId kNoSuchCommand{2003, 1};

class DelayedCommand final : public AppMsg {
public:
    explicit DelayedCommand(CCommandAndArgs command) : m_command(std::move(command)) {}
    void ProcessMsg() override { ExecuteCommand(m_command); }

private:
    CCommandAndArgs m_command;
};

}  // namespace

std::int32_t ExecuteCommand(const CCommandAndArgs& command) {
    const std::shared_ptr<const VelCommand> found = VelCommands.Find(command.GetName());
    if (!found) {
        WarnMsgO(kLog.source, GetVelWinInstance(), kNoSuchCommand, {command.GetName()});
        return VelCommand::kFailed;
    }
    Util::Log(kLog)("Running %s", found->GetName().c_str());
    return found->Execute(command.GetArguments(), &VelCommands);
}

void ExecuteCommandDelayed(const CCommandAndArgs& command) { new DelayedCommand(command); }
