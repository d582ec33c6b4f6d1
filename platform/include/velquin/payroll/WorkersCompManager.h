#pragma once

#include <velquin/payroll/ServiceFeatures.h>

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
};
