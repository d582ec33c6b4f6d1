#include "payrollcenter/pc_PlanChange.h"

#include <velquin/base/Strings.h>
#include <velquin/base/Switches.h>
#include <velquin/payroll/Switchyard.h>

#include <memory>

namespace {

using Switchyard::PlanKind;

constexpr Util::LogChannel kWarning{kSubscriptionPaneSource, Util::LogLevel::Warning,
                                    Util::LogEvent::General};
constexpr Util::LogChannel kTrace{kSubscriptionPaneSource, Util::LogLevel::Trace, Util::LogEvent::Diagnostic};

Util::TString Setting(const char* name) {
    return KillSwitchHelper::GetKeyValueFromIniOrDCE("PayrollLegacyToOrbis", name);
}

std::optional<PlanKind> AskWhatNeedsConsent(HMODULE bridge) {
    const auto isConsentRequired = reinterpret_cast<Switchyard::IsPayrollConsentReqd>(
        GetProcAddress(bridge, Switchyard::kIsPayrollConsentReqd));
    std::int32_t oldPlan = 0;
    std::int32_t newPlan = 0;
    _bstr_t oldName;
    _bstr_t newName;
    PlanKind kind{};
    if (isConsentRequired &&
        isConsentRequired(&oldPlan, oldName.Receive(), &newPlan, &kind, newName.Receive()))
        return kind;
    Util::Log(kTrace)("LTOM::  Failed in Consent function. Not showing plan/billing change");
    return std::nullopt;
}

Util::TString MessageFor(PlanKind kind) {
    const bool isSubscription = kind == PlanKind::Subscription;
    Util::TString message =
        Setting(isSubscription ? "SubscriptionPlanChangeMessage" : "BillingPlanChangeMessage");
    if (message.IsEmpty())
        message = isSubscription ? "Changes to subscription plan." : "Changes to billing plan.";
    return message;
}

}  // namespace

std::optional<Util::TString> PendingPlanChangeMessage() {
    const std::unique_ptr<const HostModule, decltype(&FreeLibrary)> bridge(LoadLibraryA(Switchyard::kLibrary),
                                                                           FreeLibrary);
    if (!bridge) {
        Util::Log(kWarning)("LTOM::  Failed to load Switchyard.dll. Not showing plan/billing change.");
        return std::nullopt;
    }
    try {
        if (Setting("EnabledInSubscriptionStatus") == "0") return std::nullopt;
        if (const std::optional<PlanKind> kind = AskWhatNeedsConsent(bridge.get())) return MessageFor(*kind);
    } catch (...) {
        Util::Log(kWarning)("LTOM::  Exception occured in RefreshDisplay");
    }
    return std::nullopt;
}
