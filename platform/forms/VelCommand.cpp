#include "base/ProcessWide.h"

#include <velquin/base/Strings.h>
#include <velquin/forms/VelCommand.h>

#include <algorithm>

VelCommandMap& VelCommands = standin::ProcessWide<VelCommandMap>();

namespace {

auto Named(const Util::TString& name) {
    return [&name](const auto& command) { return Util::EqualIgnoringCase(command->GetName(), name); };
}

}  // namespace

bool VelCommandMap::Add(std::unique_ptr<VelCommand> command) {
    const bool isNew = std::erase_if(m_commands, Named(command->GetName())) == 0;
    m_commands.push_back(std::move(command));
    return isNew;
}

void VelCommandMap::AddFactory(Factories::IVelCommandFactory& factory) {
    if (std::ranges::count(m_factories, &factory) == 0) m_factories.push_back(&factory);
}

std::shared_ptr<const VelCommand> VelCommandMap::Find(const Util::TString& name) const {
    if (const auto found = std::ranges::find_if(m_commands, Named(name)); found != m_commands.end())
        return *found;
    for (Factories::IVelCommandFactory* factory : m_factories)
        if (VelCommand* made = factory->CreateCommand(name)) return std::shared_ptr<const VelCommand>(made);
    return nullptr;
}
