#pragma once

// The tax forms that the agencies expect.

#include <velquin/component/rules/RulesList.h>

namespace Rules {

inline constexpr CLSID CLSID_FormRulesInfo{"1E0C9FC7-D3F4-4E53-837D-B6A577CC14D7"};

struct IFormInfo : IUnknown {
    COM_IDENTITY(IFormInfo, "2BE46830-5F67-4815-B296-C05CEBB12F4D");
#define COM_ROWS <velquin/component/rules/IFormInfo.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IFormSubmitMethod : IUnknown {
    COM_IDENTITY(IFormSubmitMethod, "1D42F139-70D9-45F7-940E-C01B1BF2BBD4");
#define COM_ROWS <velquin/component/rules/IFormSubmitMethod.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IFormFilingFrequency : IUnknown {
    COM_IDENTITY(IFormFilingFrequency, "2E35DC78-9FD0-4884-A428-1EF47AF5E8BC");
#define COM_ROWS <velquin/component/rules/IFormFilingFrequency.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IFormTemplateGroup : IUnknown {
    COM_IDENTITY(IFormTemplateGroup, "9CFC1234-7606-4484-94E6-8E60D2483E81");
#define COM_ROWS <velquin/component/rules/IFormTemplateGroup.def>
#include <velquin/component/InterfaceRows.inc>
};

// The library never calls IsValid, which keeps the later entries in their places.
struct IRulesFormTemplate : IUnknown {
    COM_IDENTITY(IRulesFormTemplate, "591B449B-EE25-482B-B606-C5A7B9B5EF74");
#define COM_ROWS <velquin/component/rules/IRulesFormTemplate.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IRulesFormTemplate2 : IUnknown {
    COM_IDENTITY(IRulesFormTemplate2, "EBCCFBDE-D027-430F-A191-5D4AFB42BE4F");
#define COM_ROWS <velquin/component/rules/IRulesFormTemplate2.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IFormRulesInfo : IUnknown {
    COM_IDENTITY(IFormRulesInfo, "CE327E9C-7989-471B-A8FD-D9A9C78CB61B");
#define COM_ROWS <velquin/component/rules/IFormRulesInfo.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IFormRulesInfo2 : IUnknown {
    COM_IDENTITY(IFormRulesInfo2, "1C5A068C-48AB-4398-AFFA-56BE2D568F17");
#define COM_ROWS <velquin/component/rules/IFormRulesInfo2.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace Rules
