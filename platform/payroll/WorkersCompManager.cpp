#include "base/ProcessWide.h"
#include "payroll/ServiceRecord.h"

#include <standin/company/Preferences.h>
#include <velquin/payroll/WorkersCompManager.h>

#include <algorithm>

WorkersCompManager* WorkersCompManager::GetInstance() { return &standin::ProcessWide<WorkersCompManager>(); }

bool WorkersCompManager::IsAvailable() const {
    return IsFeatureIncluded(FSFeature::WorkersComp) &&
           standin::IsInForce(standin::CurrentSubscription().status);
}

bool WorkersCompManager::ExcludeOvertimePremium() const {
    return standin::ReadPreferences().excludesOvertimePremium;
}

Util::Status WorkersCompManager::SetExcludeOvertimePremium(bool excludes) {
    return standin::ChangePreferences(
        [excludes](standin::Preferences& preferences) { preferences.excludesOvertimePremium = excludes; });
}

Util::Status WorkersCompManager::SaveModFactor(DateType32 start, const BalType& factor) {
    const Util::Status status = RateHistory::SaveRate(RateKind::ModificationFactor, 0, start, factor);
    if (status.Failed()) return status;
    // A listener may remove itself.
    for (const std::vector<CBFunctor0> listeners = m_listeners; const CBFunctor0& listener : listeners)
        if (std::ranges::find(m_listeners, listener) != m_listeners.end()) listener();
    return status;
}

void WorkersCompManager::RemoveModRateChangedListener(const CBFunctor0& listener) {
    std::erase(m_listeners, listener);
}
