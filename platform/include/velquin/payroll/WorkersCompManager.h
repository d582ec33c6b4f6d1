#pragma once

#include <velquin/base/Callback.h>
#include <velquin/base/Status.h>
#include <velquin/company/RateHistory.h>
#include <velquin/payroll/ServiceFeatures.h>

#include <vector>

/// The company's tracking of workers' compensation.
class WorkersCompManager {
public:
    static WorkersCompManager* GetInstance();

    /// Whether the company tracks it.
    bool IsEnabled() const {
        return GetFeatureActivationStatus(FSFeature::WorkersComp) == FeatureStatus::Active;
    }
    /// Whether the payroll subscription allows that at present.
    bool IsAvailable() const;

    /// Whether the premium part of overtime pay is left out of the wages that premiums are charged on.
    bool ExcludeOvertimePremium() const;
    Util::Status SetExcludeOvertimePremium(bool excludes);

    /// The company's experience modification factor, oldest first.
    void CopyModFactoryRateHistory(RateHistory& history) const {
        history = RateHistory(RateKind::ModificationFactor);
    }
    /// Saves the factor that holds from `start` on, and then tells the listeners.
    Util::Status SaveModFactor(DateType32 start, const BalType& factor);

    // A listener is called when the modification factor changes. It is removed by an equal one.
    void AddModRateChangedListener(const CBFunctor0& listener) { m_listeners.push_back(listener); }
    void RemoveModRateChangedListener(const CBFunctor0& listener);

private:
    std::vector<CBFunctor0> m_listeners;
};
