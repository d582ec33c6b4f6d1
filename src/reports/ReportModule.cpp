/*
 * Takes hold of the host's preferences, system metrics and lists when the host initialises the
 * module, and passes the lists on through NoteModuleLists.
 */
#include "frame/ModuleLists.h"

#include <tamsel/reports/ReportModule.h>

#include <velquin/company/Preferences.h>
#include <velquin/reports/ReportModule.h>

namespace {

struct HostHandles {
    PrefsTag* preferences = nullptr;
    const VelSystemMetrics* metrics = nullptr;
};

// Both pointers are null until VelPUInitModule has run.
HostHandles g_host;

}  // namespace

int VelPUInitModule() {
    g_host = {.preferences = PrefGetPrefHandle(), .metrics = VelGetSystemMetrics()};
    NoteModuleLists({.accounts = EdListTypeToList(EdListTypeType::Account),
                     .names = EdListTypeToList(EdListTypeType::Name),
                     .classes = EdListTypeToList(EdListTypeType::Class)});
    return 0;
}
