#pragma once

#include <cstdint>

// What the open company's payroll subscription covers.

/// The kinds of payroll service.
enum class FSService : std::int32_t {
    None = 0,
    Manual = 1,
    Basic = 2,
    Standard = 3,
    Enhanced = 4,
    Assisted = 5,
    /// Tax tables that come by post.
    Disk = 8,
};

enum class FSFeature : std::int32_t {
    DirectDeposit = 1,
    /// The service pays and files the company's payroll taxes.
    TaxService = 9,
    FederalFormsOnly = 22,
    EFileAndPay = 23,
    NoTaxForms = 28,
    WorkersComp = 30,
    ClientReadyReports = 31,
    AfterTheFactPayroll = 32,
    Krd2 = 39,
    PayAsYouGoWorkersComp = 40,
};

/// How far the company has come with a feature.
enum class FeatureStatus : std::int32_t {
    Inactive = 0,
    Applied = 1,
    Active = 2,
    Terminated = 3,
    Verified = 4
};

/// The features that a company signs up for apart from its subscription.
enum class PSService : std::int32_t { TaxService = 1, DirectDeposit = 2 };
/// A FeatureStatus, as PSTestServiceStatus numbers it.
enum class PSStatus : std::int32_t { Inactive = 1, Applied = 2, Active = 4, Terminated = 8, Verified = 16 };

FSService WhatClassicService();

/// Whether the subscription covers the feature, in use or not.
bool IsFeatureIncluded(FSFeature feature);
/// Whether the feature is active and the subscription has not lapsed.
bool IsFeatureAvailable(FSFeature feature);
/// Inactive for a feature that is not included.
FeatureStatus GetFeatureActivationStatus(FSFeature feature);
bool PSTestServiceStatus(PSService service, PSStatus status);

inline bool IsActiveEFileAndPay() { return IsFeatureAvailable(FSFeature::EFileAndPay); }
inline bool AreClientReadyReportsAvailable() { return IsFeatureAvailable(FSFeature::ClientReadyReports); }
inline bool IsAtfAvailable() { return IsFeatureAvailable(FSFeature::AfterTheFactPayroll); }

/// When the money for a direct deposit payroll leaves the company's account.
enum class FundingModel : std::int32_t { None = 0, DayBeforePayday = 1 };
inline FundingModel GetFundingModelFromDB() {
    return IsFeatureAvailable(FSFeature::DirectDeposit) ? FundingModel::DayBeforePayday : FundingModel::None;
}

/// Whether the tax service has taken over, so that the company may not pay its payroll taxes itself.
bool DoRestrictionsApply();

/// Whether the company is one of the examples that come with the application.
bool IsCompanySample();
