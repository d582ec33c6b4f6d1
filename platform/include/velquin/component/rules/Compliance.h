#pragma once

// The settings that a jurisdiction demands of an employee's record, and their validation.

#include <velquin/component/rules/RulesList.h>

namespace Rules {

struct IComplianceEmpMetaData : IUnknown {
    COM_IDENTITY(IComplianceEmpMetaData, "88DE21D0-DECF-44DA-A9B9-6B62EA7F5C9F");
#define COM_ROWS <velquin/component/rules/IComplianceEmpMetaData.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IComplianceItemSetting : IUnknown {
    COM_IDENTITY(IComplianceItemSetting, "2E44BE01-34F0-4A2D-A274-3E1E4A3F2E88");
#define COM_ROWS <velquin/component/rules/IComplianceItemSetting.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IComplianceValidationResult : IUnknown {
    COM_IDENTITY(IComplianceValidationResult, "60784D4D-605C-473D-801E-E7D6794C65FB");
#define COM_ROWS <velquin/component/rules/IComplianceValidationResult.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IComplianceRulesValidator : IUnknown {
    COM_IDENTITY(IComplianceRulesValidator, "449A3A30-EE0F-4204-9E13-1F9D804F29FE");
#define COM_ROWS <velquin/component/rules/IComplianceRulesValidator.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IComplianceRulesInfo : IUnknown {
    COM_IDENTITY(IComplianceRulesInfo, "20DFD5F4-4100-4E18-8BCB-3E66E536D0B7");
#define COM_ROWS <velquin/component/rules/IComplianceRulesInfo.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IComplianceItemListData : IUnknown {
    COM_IDENTITY(IComplianceItemListData, "D4425C82-6193-4BA4-A47F-65FC3ADA6192");
#define COM_ROWS <velquin/component/rules/IComplianceItemListData.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IComplianceItem : IUnknown {
    COM_IDENTITY(IComplianceItem, "1742B916-A49D-4615-8CAA-766BE9837E4D");
#define COM_ROWS <velquin/component/rules/IComplianceItem.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace Rules
