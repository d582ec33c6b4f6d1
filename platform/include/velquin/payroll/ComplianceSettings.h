/*
 * Carries settings as plain values: an item holds one setting with its dates, rules version and
 * validation result, and a group holds a list of items under one jurisdiction and domain. Each
 * setter stores what it is given and touches no other member, so whoever fills an item keeps its
 * value, description and status in agreement. Getters of text and lists return references into the
 * object, which must outlive them.
 */
#pragma once

// An employee's compliance settings, as the host keeps them: items grouped by domain and jurisdiction.

#include <velquin/base/Date.h>
#include <velquin/component/RulesEnums.h>

#include <vector>

class VelComplianceItemSetting {
public:
    using Status = FileAndPayComplianceValidationStatus::ComplianceValidationStatusEnum;

    const Util::TString& GetItemName() const { return m_itemName; }
    const Util::TString& GetItemValue() const { return m_itemValue; }
    DateType32 GetEffectiveStartDate() const { return m_effectiveStartDate; }
    DateType32 GetEffectiveEndDate() const { return m_effectiveEndDate; }
    int GetRulesVersion() const { return m_rulesVersion; }
    const Util::TString& GetValueDescription() const { return m_valueDescription; }
    Status GetValidationStatus() const { return m_validationStatus; }
    const Util::TString& GetValidationDescription() const { return m_validationDescription; }

    void SetItemName(const Util::TString& name) { m_itemName = name; }
    void SetItemValue(const Util::TString& value) { m_itemValue = value; }
    void SetEffectiveStartDate(DateType32 date) { m_effectiveStartDate = date; }
    void SetEffectiveEndDate(DateType32 date) { m_effectiveEndDate = date; }
    void SetRulesVersion(int version) { m_rulesVersion = version; }
    void SetValueDescription(const Util::TString& description) { m_valueDescription = description; }
    void SetValidationStatus(Status status) { m_validationStatus = status; }
    void SetValidationDescription(const Util::TString& description) { m_validationDescription = description; }

private:
    Util::TString m_itemName;
    Util::TString m_itemValue;
    DateType32 m_effectiveStartDate;
    DateType32 m_effectiveEndDate;
    int m_rulesVersion = 0;
    Util::TString m_valueDescription;
    // Stays NotSet until SetValidationStatus is called; setting a new item value later does not
    // reset it.
    Status m_validationStatus = Status::NotSet;
    Util::TString m_validationDescription;
};

class VelComplianceItemSettingGroup {
public:
    const Util::TString& GetJurisdictionID() const { return m_jurisdictionId; }
    const Util::TString& GetDomainID() const { return m_domainId; }
    // The list is read-only here: to change one item, copy the list, edit the copy and pass it to
    // SetComplianceItemSettingList.
    const std::vector<VelComplianceItemSetting>& GetComplianceItemSettingList() const { return m_settings; }

    void SetJurisdictionID(const Util::TString& id) { m_jurisdictionId = id; }
    void SetDomainID(const Util::TString& id) { m_domainId = id; }
    // Replaces the whole list with a copy: a group of two items that is given three then holds
    // three, not five.
    void SetComplianceItemSettingList(const std::vector<VelComplianceItemSetting>& settings) {
        m_settings = settings;
    }

private:
    Util::TString m_jurisdictionId;
    Util::TString m_domainId;
    std::vector<VelComplianceItemSetting> m_settings;
};
