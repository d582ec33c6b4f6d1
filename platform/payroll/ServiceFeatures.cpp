#include "payroll/ServiceRecord.h"

using standin::CurrentSubscription;

FSService WhatClassicService() { return CurrentSubscription().kind; }

bool IsFeatureIncluded(FSFeature feature) { return CurrentSubscription().features.contains(feature); }

bool IsFeatureAvailable(FSFeature feature) {
    return standin::IsInForce(CurrentSubscription().status) &&
           GetFeatureActivationStatus(feature) == FeatureStatus::Active;
}

FeatureStatus GetFeatureActivationStatus(FSFeature feature) {
    return IsFeatureIncluded(feature) ? CurrentSubscription().features.at(feature) : FeatureStatus::Inactive;
}

bool PSTestServiceStatus(PSService service, PSStatus status) {
    // In the order of FeatureStatus.
    constexpr PSStatus kStatuses[] = {PSStatus::Inactive, PSStatus::Applied, PSStatus::Active,
                                      PSStatus::Terminated, PSStatus::Verified};
    const FSFeature feature =
        service == PSService::TaxService ? FSFeature::TaxService : FSFeature::DirectDeposit;
    const auto index = static_cast<std::size_t>(GetFeatureActivationStatus(feature));
    return index < std::size(kStatuses) && kStatuses[index] == status;
}

bool DoRestrictionsApply() {
    return PSTestServiceStatus(PSService::TaxService, PSStatus::Active) ||
           PSTestServiceStatus(PSService::TaxService, PSStatus::Verified);
}

bool IsCompanySample() { return CurrentSubscription().isSample; }
