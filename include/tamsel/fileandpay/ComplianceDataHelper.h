#pragma once

#include <tamsel/export.h>

#include <velquin/company/CName.h>
#include <velquin/payroll/ComplianceSettings.h>

/// Validates an employee's compliance settings against the compliance rules of the file-and-pay component,
/// and finds those that are missing. Every operation answers E_NOTIMPL when the component has no compliance
/// rules. The settings given are updated with what the validation found.
class TAMSEL_API ComplianceDataHelper {
public:
    ComplianceDataHelper& operator=(const ComplianceDataHelper& other);

    /// Valid when every group concerning the employee is, and no domain whose settings are exported lacks
    /// one.
    static HRESULT Validate(std::vector<VelComplianceItemSettingGroup>& groups, bool& valid,
                            const CPayrollEmployee& employee, bool clearInvalid);
    /// A group for a state where the employee neither lives nor works is valid.
    static HRESULT Validate(VelComplianceItemSettingGroup& group, bool& valid,
                            const CPayrollEmployee& employee, bool clearInvalid);
    /// An empty list is not valid.
    static HRESULT Validate(const Util::TString& domainId, const Util::TString& jurisdictionId,
                            std::vector<VelComplianceItemSetting>& settings, bool& valid, bool clearInvalid);
    /// With `clearInvalid`, an invalid setting loses its value.
    static HRESULT Validate(const Util::TString& domainId, const Util::TString& jurisdictionId,
                            VelComplianceItemSetting& setting, bool& valid, bool clearInvalid);

    /// The domains whose settings are exported, in place of what `domains` held.
    static HRESULT GetDomainsForExport(std::vector<Util::TString>& domains);

    static Util::TString MapValidationStatusEnum(
        FileAndPayComplianceValidationStatus::ComplianceValidationStatusEnum status);

private:
    static HRESULT CheckForMissingSettings(const CPayrollEmployee& employee,
                                           const VelComplianceItemSettingGroup& group, bool& missing);
};
