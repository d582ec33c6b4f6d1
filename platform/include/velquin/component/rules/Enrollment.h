#pragma once

// Enrolment with an agency, and the form on which a user enters the credentials.

#include <velquin/component/rules/Agencies.h>
#include <velquin/component/rules/RulesList.h>

namespace Rules {

#define ICredentialFormHeader_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(TitleLabel, Text, Read)                    \
    PROPERTY(AgencyLabel, Text, Read)                   \
    PROPERTY(PeriodLabel, Text, Read)                   \
    PROPERTY(AmountLabel, Text, Read)                   \
    PROPERTY(SettlementDateLabel, Text, Read)           \
    PROPERTY(ReasonLabel, Text, Read)
COM_INTERFACE(ICredentialFormHeader, "668EB077-77A9-4CA3-A3C0-80BE6EA0E6B3");

#define ICredentialFormLogin_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(TitleLabel, Text, Read)                   \
    PROPERTY(LoginText, Text, Read)                    \
    PROPERTY(EnrollText, Text, Read)                   \
    PROPERTY(InputFields, TextList, Read)
COM_INTERFACE(ICredentialFormLogin, "B0CEFC31-4516-4E69-A13C-15004DA4D69A");

#define ICredentialFormInputField_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(FieldId, Text, Read)                           \
    PROPERTY(Label, Text, Read)                             \
    PROPERTY(Length, Int32, Read)                           \
    PROPERTY(IsObscure, Flag, Read)                         \
    PROPERTY(IsRequired, Flag, Read)                        \
    PROPERTY(IsValid, Flag, Read)                           \
    PROPERTY(MinimumLength, Int32, Read)                    \
    PROPERTY(IsNumericOnly, Flag, Read)                     \
    PROPERTY(FieldType, Text, Read)                         \
    PROPERTY(PossibleFieldValues, TextList, Read)
COM_INTERFACE(ICredentialFormInputField, "F3BA0804-713D-4275-BC4F-A9B1B9A6760C");

#define ICredentialFormFooter_ENTRIES(PROPERTY, METHOD) PROPERTY(AuthorizeText, Text, Read)
COM_INTERFACE(ICredentialFormFooter, "0E30DBF2-48CB-4627-9362-610F405E28B9");

#define ICredentialData_ENTRIES(PROPERTY, METHOD)                \
    PROPERTY(WindowTitle, Text, Read)                            \
    PROPERTY(IsValid, Flag, Read)                                \
    PROPERTY(Header, Object(Rules, ICredentialFormHeader), Read) \
    PROPERTY(Login, Object(Rules, ICredentialFormLogin), Read)   \
    PROPERTY(Footer, Object(Rules, ICredentialFormFooter), Read)
COM_INTERFACE(ICredentialData, "78CBDD8F-A922-45FC-960E-ED0E68B45D9E");

#define IEnrollmentGroup_ENTRIES(PROPERTY, METHOD)              \
    PROPERTY(EnrollmentGroupID, Text, Read)                     \
    PROPERTY(IsObsolete, Flag, Read)                            \
    PROPERTY(UIString, Text, Read)                              \
    PROPERTY(UIDescription, Text, Read)                         \
    PROPERTY(EnrollmentRequired, Flag, Read)                    \
    PROPERTY(EnrollViaWebsite, Flag, Read)                      \
    PROPERTY(WebSiteInstructions, Text, Read)                   \
    PROPERTY(WebSiteEnrollmentURL, Text, Read)                  \
    PROPERTY(IsValid, Flag, Read)                               \
    METHOD(GetCredentialData, ICredentialData** form)           \
    METHOD(GetPaymentMethodRuleList, IRulesList** rules)        \
    METHOD(GetEnrollmentCredentialData, ICredentialData** form) \
    METHOD(GetRelatedAgency, IAgency** agency)
COM_INTERFACE(IEnrollmentGroup, "AF3848D8-9B85-4681-B963-BB3EBD3E6A8E");

}  // namespace Rules
