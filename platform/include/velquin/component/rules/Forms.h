#pragma once

// The tax forms that the agencies expect.

#include <velquin/component/rules/RulesList.h>

namespace Rules {

inline constexpr CLSID CLSID_FormRulesInfo{"1E0C9FC7-D3F4-4E53-837D-B6A577CC14D7"};

#define IFormInfo_ENTRIES(PROPERTY, METHOD)    \
    PROPERTY(FormSetID, Text, Read)            \
    PROPERTY(FormID, Text, Read)               \
    PROPERTY(FormName, Text, Read)             \
    PROPERTY(FormCategory, Text, Read)         \
    PROPERTY(DataBreakoutPeriod, Text, Read)   \
    PROPERTY(RequiresSSN, Flag, Read)          \
    PROPERTY(Preprinted, Flag, Read)           \
    PROPERTY(EnhancedVelOnly, Flag, Read)      \
    PROPERTY(IsW2, Flag, Read)                 \
    PROPERTY(Is1099, Flag, Read)               \
    PROPERTY(SubscriberOnly, Flag, Read)       \
    PROPERTY(RequiresEmployeeInfo, Flag, Read) \
    PROPERTY(RequiresTipsIncome, Flag, Read)   \
    PROPERTY(RequiresHoursWorked, Flag, Read)  \
    PROPERTY(RequiresEmployeeMonthsWorked, Flag, Read)
COM_INTERFACE(IFormInfo, "2BE46830-5F67-4815-B296-C05CEBB12F4D");

#define IFormSubmitMethod_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(SubmitMethodType, Text, Read)          \
    PROPERTY(IsObsolete, Flag, Read)                \
    PROPERTY(Description, Text, Read)               \
    PROPERTY(EnrollmentGroupID, Text, Read)         \
    PROPERTY(SendByOffset, Int32, Read)             \
    PROPERTY(ReleaseStatus, Enum(ReleaseStatus), Read)
COM_INTERFACE(IFormSubmitMethod, "1D42F139-70D9-45F7-940E-C01B1BF2BBD4");

#define IFormFilingFrequency_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(FormFrequencyID, Text, Read)              \
    PROPERTY(IsObsolete, Flag, Read)                   \
    PROPERTY(ShortDescription, Text, Read)             \
    PROPERTY(LongDescription, Text, Read)
COM_INTERFACE(IFormFilingFrequency, "2E35DC78-9FD0-4884-A428-1EF47AF5E8BC");

#define IFormTemplateGroup_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(FormTemplateGroupID, Text, Read)        \
    PROPERTY(IsObsolete, Flag, Read)                 \
    PROPERTY(ShortDescription, Text, Read)           \
    PROPERTY(LongDescription, Text, Read)
COM_INTERFACE(IFormTemplateGroup, "9CFC1234-7606-4484-94E6-8E60D2483E81");

// The library never calls IsValid, which keeps the later entries in their places.
#define IRulesFormTemplate_ENTRIES(PROPERTY, METHOD)                         \
    PROPERTY(FormTemplateID, Text, ReadWrite)                                \
    PROPERTY(AgencyID, Text, Read)                                           \
    PROPERTY(IsObsolete, Flag, Read)                                         \
    PROPERTY(Name, Text, Read)                                               \
    PROPERTY(Description, Text, Read)                                        \
    PROPERTY(IsRequired, Flag, Read)                                         \
    PROPERTY(RulesFormTemplateGroupID, Text, Read)                           \
    METHOD(IsValid, VARIANT_BOOL* valid)                                     \
    PROPERTY(FormInfo, Object(Rules, IFormInfo), Read)                       \
    PROPERTY(FormFilingFrequency, Object(Rules, IFormFilingFrequency), Read) \
    PROPERTY(DefaultSubmitMethodID, Text, Read)                              \
    METHOD(GetSubmitMethod, BSTR id, IFormSubmitMethod** method)             \
    METHOD(GetLawIDList, IRulesList** ids)                                   \
    METHOD(GetFormTemplateGroup, IFormTemplateGroup** group)                 \
    METHOD(GetActiveSubmitMethodIDList, IRulesList** ids)
COM_INTERFACE(IRulesFormTemplate, "591B449B-EE25-482B-B606-C5A7B9B5EF74");

#define IRulesFormTemplate2_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(MustSubmitWithPayment, Flag, Read)       \
    PROPERTY(PaymentSubmittedWith, Text, Read)        \
    PROPERTY(TaxFormId, Text, Read)
COM_INTERFACE(IRulesFormTemplate2, "EBCCFBDE-D027-430F-A191-5D4AFB42BE4F");

#define IFormRulesInfo_ENTRIES(PROPERTY, METHOD)                                        \
    METHOD(GetActiveFormTemplateIDList, IRulesList** ids)                               \
    METHOD(GetFormTemplateByFormTemplateID, BSTR id, IRulesFormTemplate** form)         \
    METHOD(GetFormTemplateByFormID, BSTR formId, IRulesFormTemplate** form)             \
    METHOD(GetActiveFormTemplateIDListFromLawIDs, IRulesList* lawIds, IRulesList** ids) \
    METHOD(GetFormTemplateGroup, BSTR id, IFormTemplateGroup** group)                   \
    METHOD(GetActiveFormTemplateGroupIDList, IRulesList** ids)
COM_INTERFACE(IFormRulesInfo, "CE327E9C-7989-471B-A8FD-D9A9C78CB61B");

#define IFormRulesInfo2_ENTRIES(PROPERTY, METHOD)                                 \
    METHOD(GetFormTemplate2ByFormTemplateID, BSTR id, IRulesFormTemplate2** form) \
    METHOD(GetFormTemplate2ByFormID, BSTR formId, IRulesFormTemplate2** form)
COM_INTERFACE(IFormRulesInfo2, "1C5A068C-48AB-4398-AFFA-56BE2D568F17");

}  // namespace Rules
