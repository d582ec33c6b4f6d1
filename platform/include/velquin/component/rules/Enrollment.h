#pragma once

// Enrolment with an agency, and the form on which a user enters the credentials.

#include <velquin/component/rules/Agencies.h>
#include <velquin/component/rules/RulesList.h>

namespace Rules {

struct ICredentialFormHeader : IUnknown {
    COM_IDENTITY(ICredentialFormHeader, "668EB077-77A9-4CA3-A3C0-80BE6EA0E6B3");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/ICredentialFormHeader.def>
};

struct ICredentialFormLogin : IUnknown {
    COM_IDENTITY(ICredentialFormLogin, "B0CEFC31-4516-4E69-A13C-15004DA4D69A");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/ICredentialFormLogin.def>
};

struct ICredentialFormInputField : IUnknown {
    COM_IDENTITY(ICredentialFormInputField, "F3BA0804-713D-4275-BC4F-A9B1B9A6760C");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/ICredentialFormInputField.def>
};

struct ICredentialFormFooter : IUnknown {
    COM_IDENTITY(ICredentialFormFooter, "0E30DBF2-48CB-4627-9362-610F405E28B9");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/ICredentialFormFooter.def>
};

struct ICredentialData : IUnknown {
    COM_IDENTITY(ICredentialData, "78CBDD8F-A922-45FC-960E-ED0E68B45D9E");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/ICredentialData.def>
};

struct IEnrollmentGroup : IUnknown {
    COM_IDENTITY(IEnrollmentGroup, "AF3848D8-9B85-4681-B963-BB3EBD3E6A8E");
#define PROPERTY COM_PROPERTY_ENTRIES
#define METHOD COM_METHOD_ENTRY
#define RAW_METHOD COM_RAW_METHOD_ENTRY
#include <velquin/component/rules/IEnrollmentGroup.def>
};

}  // namespace Rules
