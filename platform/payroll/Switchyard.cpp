#include <standin/forms/User.h>
#include <standin/payroll/Switchyard.h>
#include <standin/windows/ModuleRegistry.h>
#include <velquin/base/CodePage.h>
#include <velquin/base/Folders.h>
#include <velquin/payroll/PayrollStatus.h>
#include <velquin/payroll/ServiceFeatures.h>
#include <velquin/payroll/ServiceGuide.h>
#include <velquin/payroll/Switchyard.h>
#include <velquin/windows/CFile.h>

#include <fstream>

namespace {

enum ReminderAction : std::int32_t { kAddReminders = 1, kExportReminders = 2 };

bool SaveReminders(const char* name, CFile::Mode mode, const std::string& document) {
    const std::string path = (GetStartupDir() + name).c_str();
    bool saved = true;
    try {
        CFile(path.c_str(), mode).Write(Util::AnsiToUtf8(document));
    } catch (const CFileException&) {
        saved = false;
    }
    if (!saved) {
        standin::TheUser().Tell(standin::MessageKind::Warning,
                                "The reminders cannot be saved in " + Util::PathText(path));
        return false;
    }
    standin::TheUser().Tell(standin::MessageKind::Information,
                            "The reminders are in " + Util::PathText(path));
    return true;
}

bool SyncPayrollLiabEvents(std::int32_t action, std::string* document) {
    switch (action) {
        case kAddReminders: return SaveReminders("Reminders.jsonl", CFile::Mode::Append, *document);
        case kExportReminders:
            return SaveReminders("PayLiabilityReminders.json", CFile::Mode::Replace, *document);
        default: return false;
    }
}

/// The company keeps its service when it moves, so the old plan and the new one are the same.
bool IsPayrollConsentReqd(std::int32_t* oldPlan, BSTR* oldName, std::int32_t* newPlan,
                          Switchyard::PlanKind* kind, BSTR* newName) {
    Util::TString change;
    if (!PayrollStatus::GetPaystatString("PayrollLegacyToOrbis", "PendingChange", change)) return false;

    const Util::TString name = EmployeeManagement::ServicesGuide::GetWKRServiceName({WhatClassicService()});
    *oldPlan = *newPlan = static_cast<std::int32_t>(WhatClassicService());
    *oldName = _bstr_t(name.View()).Detach();
    *newName = _bstr_t(name.View()).Detach();
    *kind = change == "subscription" ? Switchyard::PlanKind::Subscription : Switchyard::PlanKind::Billing;
    return true;
}

}  // namespace

void standin::InstallSwitchyard() {
    InstallModule(Switchyard::kLibrary,
                  {{Switchyard::kSyncPayrollLiabEvents, reinterpret_cast<FARPROC>(&SyncPayrollLiabEvents)},
                   {Switchyard::kIsPayrollConsentReqd, reinterpret_cast<FARPROC>(&IsPayrollConsentReqd)}});
}
