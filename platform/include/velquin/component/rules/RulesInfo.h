#pragma once

// The root of the rules: the interfaces of the one object from which every payment rule is reached.

#include <velquin/component/rules/Compliance.h>
#include <velquin/component/rules/Enrollment.h>
#include <velquin/component/rules/Payments.h>

namespace Rules {

inline constexpr CLSID CLSID_RulesInfo{"6061D041-7CF0-40EF-8ED4-950F0E669D34"};

// What IRulesInfo and IPaymentRulesInfo2 both begin with.
#define RULES_LOOKUP_ENTRIES(METHOD)                                                          \
    METHOD(GetActiveJurisdictionIDList, IRulesList** ids)                                     \
    METHOD(GetActiveAgencyIDList, IRulesList** ids)                                           \
    METHOD(GetActivePaymentTemplateIDList, IRulesList** ids)                                  \
    METHOD(GetActivePaymentTemplateIDListFromLawIDs, IRulesList* lawIds, IRulesList** ids)    \
    METHOD(GetPaymentTemplateID, std::int64_t number, BSTR* id)                               \
    METHOD(GetActiveEnrollmentGroupIDList, IRulesList** ids)                                  \
    METHOD(GetActiveEnrollmentGroupIDListFromLawIDs, IRulesList* lawIds, BSTR submitMethodId, \
           IRulesList** ids)                                                                  \
    METHOD(GetEnrollmentGroup, BSTR id, IEnrollmentGroup** group)                             \
    METHOD(GetEnrollmentGroupFromPaymentTemplate, BSTR templateId, BSTR submitMethodId,       \
           IEnrollmentGroup** group)                                                          \
    METHOD(GetJurisdiction, BSTR id, IJurisdiction** jurisdiction)                            \
    METHOD(GetAgency, BSTR id, IAgency** agency)                                              \
    METHOD(GetPaymentTemplate, BSTR id, IRulesPaymentTemplate** payment)

#define IRulesInfo_ENTRIES(PROPERTY, METHOD)                                          \
    RULES_LOOKUP_ENTRIES(METHOD)                                                      \
    METHOD(GetPaymentPeriod, IPaymentPeriodRequest* request, IPaymentPeriod** period) \
    PROPERTY(VersionNumber, Text, Read)
COM_INTERFACE(IRulesInfo, "E0A705AE-0DF1-4094-B662-78563B248FD7");

#define IPaymentRulesInfo2_ENTRIES(PROPERTY, METHOD)                                        \
    RULES_LOOKUP_ENTRIES(METHOD)                                                            \
    METHOD(GetPaymentPeriod, IPaymentPeriodRequest* request, IPaymentPeriod2** period)      \
    METHOD(GetMoreFrequentFrequencies, BSTR templateId, BSTR frequencyId, IRulesList** ids) \
    PROPERTY(VersionNumber, Text, Read)
COM_INTERFACE(IPaymentRulesInfo2, "FF9D604D-ACB3-42C8-A8EF-074215DE8AE2");

#define IPaymentRulesInfo3_ENTRIES(PROPERTY, METHOD) \
    METHOD(GetPaymentTemplate2, BSTR id, IRulesPaymentTemplate2** payment)
COM_INTERFACE(IPaymentRulesInfo3, "E6A11650-B241-4A76-AD16-A843F4F2E52B");

#define IPaymentRulesInfo4_ENTRIES(PROPERTY, METHOD) \
    METHOD(GetPaymentDueDate, IPaymentPeriodRequest* request, DATE* dueDate)
COM_INTERFACE(IPaymentRulesInfo4, "56B01AF7-B2DD-444A-82DF-1082470104A5");

#define IPaymentRulesInfo5_ENTRIES(PROPERTY, METHOD) \
    METHOD(GetComplianceRulesInfo, IComplianceRulesInfo** compliance)
COM_INTERFACE(IPaymentRulesInfo5, "B2EA33DC-6E96-4A3B-8700-DB746912D71E");

#define IPaymentRulesInfo6_ENTRIES(PROPERTY, METHOD) \
    METHOD(GetPaymentTemplate3, BSTR id, IRulesPaymentTemplate3** payment)
COM_INTERFACE(IPaymentRulesInfo6, "BECC5FBA-A1F2-4DF0-B6F3-D9CC5BEF4053");

}  // namespace Rules
