#pragma once

namespace standin {

/// Installs Switchyard.DLL. In the start-up folder, it adds reminders to the end of Reminders.jsonl and
/// exports them as PayLiabilityReminders.json. It asks for consent to a change of plan while the payroll
/// status has a "PendingChange" in the section "PayrollLegacyToOrbis": "subscription" or "billing".
void InstallSwitchyard();

}  // namespace standin
