#pragma once

// The tax forms that the agencies expect.

#include <velquin/component/rules/RulesList.h>

namespace Rules {

inline constexpr CLSID CLSID_FormRulesInfo{"1E0C9FC7-D3F4-4E53-837D-B6A577CC14D7"};

struct IFormInfo : IUnknown {
    COM_IDENTITY(IFormInfo, "2BE46830-5F67-4815-B296-C05CEBB12F4D");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IFormInfo.def>
};

struct IFormSubmitMethod : IUnknown {
    COM_IDENTITY(IFormSubmitMethod, "1D42F139-70D9-45F7-940E-C01B1BF2BBD4");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IFormSubmitMethod.def>
};

struct IFormFilingFrequency : IUnknown {
    COM_IDENTITY(IFormFilingFrequency, "2E35DC78-9FD0-4884-A428-1EF47AF5E8BC");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IFormFilingFrequency.def>
};

struct IFormTemplateGroup : IUnknown {
    COM_IDENTITY(IFormTemplateGroup, "9CFC1234-7606-4484-94E6-8E60D2483E81");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IFormTemplateGroup.def>
};

// The library never calls IsValid, which keeps the later entries in their places.
struct IRulesFormTemplate : IUnknown {
    COM_IDENTITY(IRulesFormTemplate, "591B449B-EE25-482B-B606-C5A7B9B5EF74");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IRulesFormTemplate.def>
};

struct IRulesFormTemplate2 : IUnknown {
    COM_IDENTITY(IRulesFormTemplate2, "EBCCFBDE-D027-430F-A191-5D4AFB42BE4F");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IRulesFormTemplate2.def>
};

struct IFormRulesInfo : IUnknown {
    COM_IDENTITY(IFormRulesInfo, "CE327E9C-7989-471B-A8FD-D9A9C78CB61B");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IFormRulesInfo.def>
};

struct IFormRulesInfo2 : IUnknown {
    COM_IDENTITY(IFormRulesInfo2, "1C5A068C-48AB-4398-AFFA-56BE2D568F17");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IFormRulesInfo2.def>
};

}  // namespace Rules
