#include "reports/ModuleLists.h"

#include <tamsel/reports/ReportModule.h>

#include <velquin/company/Preferences.h>
#include <velquin/reports/ReportModule.h>

namespace {

struct HostHandles {
    PrefsTag* preferences = nullptr;
    const VelSystemMetrics* metrics = nullptr;
    EdListTag* accounts = nullptr;
    EdListTag* names = nullptr;
    EdListTag* classes = nullptr;
};

HostHandles g_host;

}  // namespace

int VelPUInitModule() {
    g_host = {.preferences = PrefGetPrefHandle(),
              .metrics = VelGetSystemMetrics(),
              .accounts = EdListTypeToList(EdListTypeType::Account),
              .names = EdListTypeToList(EdListTypeType::Name),
              .classes = EdListTypeToList(EdListTypeType::Class)};
    return 0;
}

EdListTag* GetNameListOfModule() { return g_host.names; }
EdListTag* GetAccountListOfModule() { return g_host.accounts; }
