#include <standin/forms/User.h>
#include <standin/payroll/Switchyard.h>
#include <standin/windows/ModuleRegistry.h>
#include <velquin/base/Folders.h>
#include <velquin/payroll/Switchyard.h>

#include <fstream>

namespace {

enum ReminderAction : std::int32_t { kAddReminders = 1, kExportReminders = 2 };

bool SaveReminders(const char* name, std::ios::openmode mode, const std::string& document) {
    const std::string path = (GetStartupDir() + name).c_str();
    std::ofstream file(path, mode);
    if (!(file << Util::AnsiToUtf8(document)).flush()) {
        standin::TheUser().Tell(standin::MessageKind::Warning, "The reminders cannot be saved in " + path);
        return false;
    }
    standin::TheUser().Tell(standin::MessageKind::Information, "The reminders are in " + path);
    return true;
}

bool SyncPayrollLiabEvents(std::int32_t action, std::string* document) {
    switch (action) {
        case kAddReminders: return SaveReminders("Reminders.jsonl", std::ios::app, *document);
        case kExportReminders: return SaveReminders("PayLiabilityReminders.json", std::ios::trunc, *document);
        default: return false;
    }
}

}  // namespace

void standin::InstallSwitchyard() {
    InstallModule(Switchyard::kLibrary,
                  {{Switchyard::kSyncPayrollLiabEvents, reinterpret_cast<FARPROC>(&SyncPayrollLiabEvents)}});
}
