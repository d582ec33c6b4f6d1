#pragma once

#include <velquin/base/TString.h>
#include <velquin/payroll/ServiceFeatures.h>

// How the application names and presents each kind of payroll service.

namespace EmployeeManagement {

struct ServiceLevel {
    FSService kind;
};

namespace ServicesGuide {

Util::TString GetWKRServiceName(ServiceLevel level);
/// Non-zero when the service has no brand of its own; `brand` is then the product's name.
std::int32_t GetWKRBrandName(ServiceLevel level, Util::TString& brand);

}  // namespace ServicesGuide

struct SubscriptionDrivenBehaviors {
    static bool ShouldDDStatusShowAsDisk() { return WhatClassicService() == FSService::Disk; }
    /// Every paycheck is sent to the service, which pays and files the taxes.
    static bool DisplayToSendStatusforAssisted() {
        return PSTestServiceStatus(PSService::TaxService, PSStatus::Active);
    }
    /// Direct deposit paychecks are sent to the service.
    static bool DisplayToSendStatusforDD() {
        return PSTestServiceStatus(PSService::DirectDeposit, PSStatus::Active);
    }
};

}  // namespace EmployeeManagement

/// Which payroll menus the application shows. Some services have a state for each stage of a subscription.
enum class PayrollMenuState : std::int32_t {
    None = 0,
    NotSetUp = 1,
    Manual = 2,
    FirstDoItYourself = 3,
    LastDoItYourself = 6,
    FirstAssisted = 7,
    LastAssisted = 10,
};

struct PayrollCDS {
    static PayrollMenuState GetPayrollMenuState();
};

/// Describes the company's service to the vendor's web pages.
struct BPIPDMgr {
    enum class UrlType : std::int32_t { PayrollCenter = 3 };

    /// Appends query keys to `query`.
    static void GetBeyondPayrollParam(Util::TString& query, FSService level, UrlType type);
};
