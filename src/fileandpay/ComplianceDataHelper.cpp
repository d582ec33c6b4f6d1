/*
 * Checks compliance settings against the component's validator and looks for settings that an
 * employee lacks. The Validate overloads for groups build on each other: the one for a list of
 * groups calls the one for a group, which calls the one for a single setting, where the component
 * is asked. Once all groups have passed, the list overload also checks each domain meant for
 * export for missing settings. The HRESULT tells whether the check could be made, and a separate
 * bool gives the verdict, so an invalid setting still comes with a success code.
 */
#include <tamsel/fileandpay/ComplianceAdapters.h>
#include <tamsel/fileandpay/ComplianceDataHelper.h>
#include <tamsel/fileandpay/FileAndPayComFacade.h>
#include <tamsel/fileandpay/FileAndPayVersionManager.h>

#include <velquin/base/Log.h>
#include <velquin/base/Strings.h>

#include <algorithm>

namespace {

using Status = FileAndPayComplianceValidationStatus::ComplianceValidationStatusEnum;

constexpr Util::LogChannel kLog{"compliancedatahelper", Util::LogLevel::Trace, Util::LogEvent::Diagnostic};

bool IsSupported() { return FileAndPayVersionManager::GetInstance().IsComplianceRulesInfoAvailable(); }

// ValidOutOfSync does not pass: such a setting is logged and, if the caller asked for that,
// cleared like an invalid one.
bool PassedValidation(Status status) { return status == Status::Valid; }

HRESULT GetValidator(IComplianceRulesValidatorAdapter& validator) {
    // The facade gives a non-null adapter even when its object could not be obtained, so the
    // pointer is used without a test.
    return FileAndPayComFacade::GetInstance()
        .ComplianceRulesInfoAdapterInstance()
        ->GetComplianceRulesValidator(validator);
}

Util::TString StateName(StateType state) { return StateNameFromStateType(state); }

/// Whether the group is about a state where the employee lives or works.
bool Concerns(const VelComplianceItemSettingGroup& group, const CPayrollEmployee& employee) {
    // One match is enough, so an employee who lives in one state and works in another is concerned
    // by the groups of both.
    return Util::EqualIgnoringCase(group.GetJurisdictionID(), StateName(employee.GetStateLived())) ||
           Util::EqualIgnoringCase(group.GetJurisdictionID(), StateName(employee.GetStateWorked()));
}

std::string Text(const Util::TString& text) { return std::string(text.View()); }

}  // namespace

ComplianceDataHelper& ComplianceDataHelper::operator=(const ComplianceDataHelper& /*other*/) = default;

HRESULT ComplianceDataHelper::Validate(const Util::TString& domainId, const Util::TString& jurisdictionId,
                                       VelComplianceItemSetting& setting, bool& valid, bool clearInvalid) {
    // Set before the first return, so that a setting which could not be checked never reads as
    // valid.
    valid = false;
    if (!IsSupported()) return E_NOTIMPL;
    IComplianceRulesValidatorAdapter validator;
    RETURN_IF_FAILED(GetValidator(validator));
    IComplianceItemSettingAdapter item;
    RETURN_IF_FAILED(validator.GetComplianceItemSetting(item));

    item.SetDomain(domainId);
    item.SetJurisdiction(jurisdictionId);
    item.SetName(setting.GetItemName());
    item.SetEffectiveStartDate(setting.GetEffectiveStartDate());
    item.SetEffectiveEndDate(setting.GetEffectiveEndDate());
    item.SetValue(setting.GetItemValue());
    item.SetRulesVersion(setting.GetRulesVersion());
    IComplianceValidationResultAdapter result;
    // The setting is changed only after this call has succeeded; a failure up to here leaves its
    // value, status and descriptions as they were.
    RETURN_IF_FAILED(validator.Validate(item, result));

    setting.SetValueDescription(result.GetValueDescription());
    setting.SetValidationStatus(result.GetStatus());
    setting.SetValidationDescription(result.GetValidationDescription());
    valid = PassedValidation(result.GetStatus());
    if (!valid) {
        const std::string found =
            Util::FormatString(
                "Compliance Validator: Found an invalid setting:\n"
                "\tJurisdictionID: %s\n"
                "\tDomainID: %s\n"
                "\tItemName: %s\n"
                "\tItemValue: %s\n"
                "\tValidation Status: %s\n"
                "\tValidation Description: %s\n",
                jurisdictionId.c_str(), domainId.c_str(), setting.GetItemName().c_str(),
                setting.GetItemValue().c_str(), MapValidationStatusEnum(result.GetStatus()).c_str(),
                result.GetValidationDescription().c_str())
                .c_str();
        // The text goes in as an argument and not as the format, so a value such as "5%" is
        // printed and not read as a conversion.
        Util::Log(kLog)("%s", found.c_str());
    }
    // Only the value and its description are emptied. The status and the validation description
    // stay, so a setting found Obsolete still says so after its value is gone.
    if (clearInvalid && !valid) {
        setting.SetItemValue({});
        setting.SetValueDescription({});
    }
    return S_OK;
}

// An invalid setting does not end the walk, but a failed check does. With verdicts valid, invalid,
// valid, allValid goes true, false, false, and the call ends with S_OK and valid false. The
// verdict is assigned only inside the loop, so an empty list also ends with S_OK and false.
HRESULT ComplianceDataHelper::Validate(const Util::TString& domainId, const Util::TString& jurisdictionId,
                                       std::vector<VelComplianceItemSetting>& settings, bool& valid,
                                       bool clearInvalid) {
    valid = false;
    if (!IsSupported()) return E_NOTIMPL;
    HRESULT result = S_OK;
    bool allValid = true;
    for (VelComplianceItemSetting& setting : settings) {
        bool settingValid = false;
        result = Validate(domainId, jurisdictionId, setting, settingValid, clearInvalid);
        allValid = allValid && settingValid;
        valid = allValid;
        RETURN_IF_FAILED(result);
    }
    return result;
}

HRESULT ComplianceDataHelper::Validate(VelComplianceItemSettingGroup& group, bool& valid,
                                       const CPayrollEmployee& employee, bool clearInvalid) {
    valid = true;
    if (!IsSupported()) return E_NOTIMPL;
    // The checks work on a copy, which is stored back after the last one. If a check fails, the
    // group keeps its old settings, without the statuses or clearings of those already checked.
    std::vector<VelComplianceItemSetting> settings = group.GetComplianceItemSettingList();
    HRESULT result = S_OK;
    for (VelComplianceItemSetting& setting : settings) {
        bool settingValid = false;
        result =
            Validate(group.GetDomainID(), group.GetJurisdictionID(), setting, settingValid, clearInvalid);
        // The loop goes on after an invalid setting, so that the settings behind it get their
        // status too.
        valid = valid && settingValid;
        if (FAILED(result)) break;
    }
    // The failed setting left valid false, and it stays so whichever state the group is for.
    if (FAILED(result)) return result;
    // A group for a state where the employee neither lives nor works cannot block anything, even
    // with invalid settings. Their statuses, and any clearing, are still stored below.
    if (!Concerns(group, employee)) valid = true;
    group.SetComplianceItemSettingList(settings);
    return result;
}

HRESULT ComplianceDataHelper::Validate(std::vector<VelComplianceItemSettingGroup>& groups, bool& valid,
                                       const CPayrollEmployee& employee, bool clearInvalid) {
    valid = true;
    if (!IsSupported()) return E_NOTIMPL;
    HRESULT result = S_OK;
    for (VelComplianceItemSettingGroup& group : groups) {
        bool groupValid = true;
        result = Validate(group, groupValid, employee, clearInvalid);
        valid = valid && groupValid;
        if (FAILED(result)) break;
    }
    // The search for missing settings starts only when all groups have passed. Otherwise the call
    // ends here, with a success code if a setting was merely invalid, or with the failure that
    // broke the loop.
    if (!valid) return result;

    // From here on too, what could not be checked is not valid.
    std::vector<Util::TString> domains;
    result = GetDomainsForExport(domains);
    if (FAILED(result)) {
        valid = false;
        return result;
    }
    // A failed check does not stop the walk, and no later success may hide it.
    HRESULT firstFailure = S_OK;
    for (const Util::TString& domain : domains) {
        // The first group of the domain stands for it. A domain without a group gets a new one
        // with its domain ID filled in, so that the domain is still asked about.
        const auto found = std::ranges::find_if(groups, [&](const VelComplianceItemSettingGroup& group) {
            return Util::EqualIgnoringCase(group.GetDomainID(), domain);
        });
        VelComplianceItemSettingGroup group;
        if (found != groups.end()) {
            group = *found;
        } else {
            group.SetDomainID(domain);
        }
        bool missing = false;
        result = CheckForMissingSettings(employee, group, missing);
        // If three domains answer E_FAIL, S_OK and E_INVALIDARG, E_FAIL is kept and the call ends
        // with it. The same holds when a later domain has missing settings and ends the walk
        // early.
        if (FAILED(result) && SUCCEEDED(firstFailure)) firstFailure = result;
        if (missing) {
            valid = false;
            break;
        }
    }
    if (FAILED(firstFailure)) {
        valid = false;
        return firstFailure;
    }
    return result;
}

HRESULT ComplianceDataHelper::GetDomainsForExport(std::vector<Util::TString>& domains) {
    if (!IsSupported()) return E_NOTIMPL;
    // Emptied only after the support test, so with an unsupported component the caller's list
    // stays as it was.
    domains.clear();
    IComplianceRulesInfoAdapter& compliance =
        *FileAndPayComFacade::GetInstance().ComplianceRulesInfoAdapterInstance();
    std::int32_t count = 0;
    const HRESULT counted = compliance.GetComplianceDomainCount(count);
    // No domains is not an error: the list stays empty and the success code of the count is passed
    // on.
    if (FAILED(counted) || count < 1) return counted;
    for (std::int32_t index = 0; index < count; ++index) {
        Util::TString domain;
        // A failure midway leaves the domains read so far in the list, so the list is complete
        // only with a success code.
        RETURN_IF_FAILED(compliance.GetComplianceDomainAtIndex(index, domain));
        domains.push_back(domain);
    }
    return S_OK;
}

// Sends the names of the settings that the group has, with its domain and jurisdiction and the
// employee's two states; the component answers with the names that are absent. A result of missing
// false means that nothing is absent only if the code is a success, since a failure leaves it
// false too.
HRESULT ComplianceDataHelper::CheckForMissingSettings(const CPayrollEmployee& employee,
                                                      const VelComplianceItemSettingGroup& group,
                                                      bool& missing) {
    missing = false;
    IComplianceRulesValidatorAdapter validator;
    RETURN_IF_FAILED(GetValidator(validator));
    IComplianceEmpMetaDataAdapter asked;
    RETURN_IF_FAILED(validator.GetComplianceEmpMetaData(asked));

    const Util::TString lived = StateName(employee.GetStateLived());
    const Util::TString worked = StateName(employee.GetStateWorked());
    asked.SetDomainID(group.GetDomainID());
    asked.SetJurisdictionID(group.GetJurisdictionID());
    asked.SetStateLive(lived);
    asked.SetStateWork(worked);
    std::vector<Util::TString> names;
    for (const VelComplianceItemSetting& setting : group.GetComplianceItemSettingList())
        names.push_back(setting.GetItemName());
    asked.SetNames(names);

    std::vector<Util::TString> absent;
    const HRESULT result = validator.GetAnyMissingComplianceSettings(asked, absent);
    RETURN_IF_FAILED(result);
    if (absent.empty()) return result;

    missing = true;
    std::string name = Text(employee.GetName());
    std::erase(name, '%');
    std::string found = Util::FormatString(
                            "Compliance Validator: Employee %s has missing compliance settings for "
                            "domain <%s>, jurisdiction <%s>, StateLived <%s>, StateWorked<%s>:",
                            name.c_str(), group.GetDomainID().c_str(), group.GetJurisdictionID().c_str(),
                            lived.c_str(), worked.c_str())
                            .c_str();
    for (const Util::TString& each : absent) found += " Name: <" + Text(each) + ">";
    Util::Log(kLog)("%s", (found + "\n").c_str());
    return result;
}

// A status without an entry in the table reads "Unknown", so a new enumerator needs an entry here
// to show up by name in the log.
Util::TString ComplianceDataHelper::MapValidationStatusEnum(Status status) {
    static constexpr std::pair<Status, const char*> kNames[] = {
        {Status::NotSet, "NotSet"},
        {Status::Valid, "Valid"},
        {Status::ValidOutOfSync, "ValidOutOfSync"},
        {Status::Invalid, "Invalid"},
        {Status::InvalidOutOfSync, "InvalidOutOfSync"},
        {Status::Obsolete, "Obsolete"},
    };
    for (const auto& [known, name] : kNames)
        if (known == status) return name;
    return "Unknown";
}
