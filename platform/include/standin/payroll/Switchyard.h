#pragma once

namespace standin {

/// Installs Switchyard.DLL. In the start-up folder, it adds reminders to the end of Reminders.jsonl and
/// exports them as PayLiabilityReminders.json.
void InstallSwitchyard();

}  // namespace standin
