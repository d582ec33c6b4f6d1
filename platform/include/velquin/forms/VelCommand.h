#pragma once

#include <velquin/forms/CArguments.h>

#include <memory>
#include <vector>

class VelCommandMap;

/// Something the application can do, named by a "velw:" URL.
class __attribute__((visibility("default"))) VelCommand {
public:
    /// What Execute answers.
    static constexpr std::int32_t kDone = 0;
    static constexpr std::int32_t kWindowLeftOpen = 51;
    /// The command was not run, or failed, and the user has been told why.
    static constexpr std::int32_t kFailed = -1;

    explicit VelCommand(Util::TString name, Util::TString description = {}, Util::TString argumentHelp = {})
        : m_name(std::move(name)),
          m_description(std::move(description)),
          m_argumentHelp(std::move(argumentHelp)) {}
    virtual ~VelCommand() = default;

    virtual std::int32_t Execute(const CArguments& arguments, const VelCommandMap* commands) const = 0;
    virtual bool IsExecutableFromModalState() const { return false; }

    const Util::TString& GetName() const { return m_name; }
    const Util::TString& GetDescription() const { return m_description; }
    const Util::TString& GetArgumentHelp() const { return m_argumentHelp; }

private:
    Util::TString m_name;
    Util::TString m_description;
    Util::TString m_argumentHelp;
};

namespace Factories {

/// Makes a library's commands when they are wanted, in place of registering them beforehand.
class __attribute__((visibility("default"))) IVelCommandFactory {
public:
    /// A new command, which the caller owns. Null when the name is not one of this factory's.
    virtual VelCommand* CreateCommand(const Util::TString& url) = 0;
    virtual ~IVelCommandFactory() = default;
};

}  // namespace Factories

/// The commands that can be run by name. Names ignore case.
class VelCommandMap {
public:
    /// Takes the place of a command of the same name, and then answers false.
    bool Add(std::unique_ptr<VelCommand> command);
    /// Asked for the names that no added command has. The factory stays the caller's.
    void AddFactory(Factories::IVelCommandFactory& factory);

    /// Null when nobody serves the name.
    std::shared_ptr<const VelCommand> Find(const Util::TString& name) const;
    /// The added commands, oldest first.
    const std::vector<std::shared_ptr<const VelCommand>>& Commands() const { return m_commands; }

private:
    std::vector<std::shared_ptr<const VelCommand>> m_commands;
    std::vector<Factories::IVelCommandFactory*> m_factories;
};

/// The application's commands.
extern VelCommandMap& VelCommands;
