#pragma once

#include <velquin/base/TString.h>

/// Knows what an employee's profile must hold before a form W-2 can be made from it.
class EmployeeMandatoryFieldHelper {
public:
    static const EmployeeMandatoryFieldHelper* GetInstance();

    /// A company is while its payroll subscription is in force.
    bool IsCompanyEligibleForEmployeeRequiredInfo() const;
    /// Whether an active employee lacks a first name, a last name or an address.
    bool AnyRequiredFieldMissingForAnyEmployee() const;
    /// Records what the user did about missing information.
    void TrackEmployeeRequiredInfo(const Util::TString& event, const Util::TString& accessPoint) const;
};
