#pragma once

// Enrolment with an agency, and the form on which a user enters the credentials.

#include <velquin/component/rules/Agencies.h>
#include <velquin/component/rules/RulesList.h>

namespace Rules {

struct ICredentialFormHeader : IUnknown {
    COM_IDENTITY(ICredentialFormHeader, "668EB077-77A9-4CA3-A3C0-80BE6EA0E6B3");
#define COM_ROWS <velquin/component/rules/ICredentialFormHeader.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ICredentialFormLogin : IUnknown {
    COM_IDENTITY(ICredentialFormLogin, "B0CEFC31-4516-4E69-A13C-15004DA4D69A");
#define COM_ROWS <velquin/component/rules/ICredentialFormLogin.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ICredentialFormInputField : IUnknown {
    COM_IDENTITY(ICredentialFormInputField, "F3BA0804-713D-4275-BC4F-A9B1B9A6760C");
#define COM_ROWS <velquin/component/rules/ICredentialFormInputField.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ICredentialFormFooter : IUnknown {
    COM_IDENTITY(ICredentialFormFooter, "0E30DBF2-48CB-4627-9362-610F405E28B9");
#define COM_ROWS <velquin/component/rules/ICredentialFormFooter.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ICredentialData : IUnknown {
    COM_IDENTITY(ICredentialData, "78CBDD8F-A922-45FC-960E-ED0E68B45D9E");
#define COM_ROWS <velquin/component/rules/ICredentialData.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IEnrollmentGroup : IUnknown {
    COM_IDENTITY(IEnrollmentGroup, "AF3848D8-9B85-4681-B963-BB3EBD3E6A8E");
#define COM_ROWS <velquin/component/rules/IEnrollmentGroup.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace Rules
