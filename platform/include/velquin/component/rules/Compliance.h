#pragma once

// The settings that a jurisdiction demands of an employee's record, and their validation.

#include <velquin/component/rules/RulesList.h>

namespace Rules {

#define IComplianceEmpMetaData_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(StateLive, Text, ReadWrite)                 \
    PROPERTY(StateWork, Text, ReadWrite)                 \
    PROPERTY(DomainID, Text, ReadWrite)                  \
    PROPERTY(JurisdictionID, Text, ReadWrite)            \
    PROPERTY(Names, TextList, ReadWrite)
COM_INTERFACE(IComplianceEmpMetaData, "88DE21D0-DECF-44DA-A9B9-6B62EA7F5C9F");

#define IComplianceItemSetting_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(EffectiveStartDate, Date, ReadWrite)        \
    PROPERTY(EffectiveEndDate, Date, ReadWrite)          \
    PROPERTY(Name, Text, ReadWrite)                      \
    PROPERTY(Jurisdiction, Text, ReadWrite)              \
    PROPERTY(Domain, Text, ReadWrite)                    \
    PROPERTY(Value, Text, ReadWrite)                     \
    PROPERTY(RulesVersion, Int64, ReadWrite)
COM_INTERFACE(IComplianceItemSetting, "2E44BE01-34F0-4A2D-A274-3E1E4A3F2E88");

#define IComplianceValidationResult_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(Name, Text, Read)                                \
    PROPERTY(Value, Text, Read)                               \
    PROPERTY(ValueDescription, Text, Read)                    \
    PROPERTY(Status, Enum(ComplianceValidationStatus), Read)  \
    PROPERTY(ValidationDescription, Text, Read)
COM_INTERFACE(IComplianceValidationResult, "60784D4D-605C-473D-801E-E7D6794C65FB");

#define IComplianceRulesValidator_ENTRIES(PROPERTY, METHOD)                                 \
    METHOD(Validate, IComplianceItemSetting* setting, IComplianceValidationResult** result) \
    METHOD(GetComplianceItemSetting, IComplianceItemSetting** setting)                      \
    METHOD(GetComplianceEmpMetaData, IComplianceEmpMetaData** employee)                     \
    METHOD(GetAnyMissingComplianceSettings, IComplianceEmpMetaData* employee, IRulesList** names)
COM_INTERFACE(IComplianceRulesValidator, "449A3A30-EE0F-4204-9E13-1F9D804F29FE");

#define IComplianceRulesInfo_ENTRIES(PROPERTY, METHOD)                         \
    METHOD(GetComplianceRulesValidator, IComplianceRulesValidator** validator) \
    METHOD(GetComplianceDomainCount, std::int32_t* count)                      \
    METHOD(GetComplianceDomainAtIndex, std::int32_t index, BSTR* domain)
COM_INTERFACE(IComplianceRulesInfo, "20DFD5F4-4100-4E18-8BCB-3E66E536D0B7");

#define IComplianceItemListData_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(ItemValueUIName, Text, Read)                 \
    PROPERTY(ItemValue, Text, Read)                       \
    PROPERTY(ItemValueUIDescription, Text, Read)          \
    PROPERTY(IsObsolete, Flag, Read)
COM_INTERFACE(IComplianceItemListData, "D4425C82-6193-4BA4-A47F-65FC3ADA6192");

#define IComplianceItem_ENTRIES(PROPERTY, METHOD)                                    \
    PROPERTY(DomainID, Text, Read)                                                   \
    PROPERTY(ItemDomainName, Text, Read)                                             \
    PROPERTY(ItemDomainInstructions, Text, Read)                                     \
    PROPERTY(JurisdictionID, Text, Read)                                             \
    PROPERTY(JurisdictionName, Text, Read)                                           \
    PROPERTY(StateID, Text, Read)                                                    \
    PROPERTY(ItemHelpLink, Text, Read)                                               \
    PROPERTY(EffectiveStartDate, Date, Read)                                         \
    PROPERTY(EffectiveEndDate, Date, Read)                                           \
    PROPERTY(ItemUIName, Text, Read)                                                 \
    PROPERTY(ItemUIDescription, Text, Read)                                          \
    PROPERTY(ItemName, Text, Read)                                                   \
    PROPERTY(ItemType, Enum(ComplianceItemType), Read)                               \
    PROPERTY(DataType, Enum(ComplianceItemDataType), Read)                           \
    PROPERTY(RulesVersion, Int64, Read)                                              \
    METHOD(GetListDataCount, std::int32_t* count)                                    \
    METHOD(GetListDataAtIndex, std::int32_t index, IComplianceItemListData** choice) \
    PROPERTY(IsObsolete, Flag, Read)
COM_INTERFACE(IComplianceItem, "1742B916-A49D-4615-8CAA-766BE9837E4D");

}  // namespace Rules
