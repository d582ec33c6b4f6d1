#pragma once

// The kinds of tax payment, how often each is due, and how it can be sent.

#include <velquin/component/rules/PaymentPeriods.h>
#include <velquin/component/rules/RulesList.h>

namespace Rules {

#define IPaymentFrequency_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(PaymentFrequencyID, Text, Read)        \
    PROPERTY(IsObsolete, Flag, Read)                \
    PROPERTY(IsValid, Flag, Read)                   \
    PROPERTY(Name, Text, Read)                      \
    PROPERTY(Description, Text, Read)               \
    PROPERTY(PaymentTemplateID, Text, Read)         \
    PROPERTY(DisallowQuarterCrossing, Flag, Read)   \
    PROPERTY(DisallowYearCrossing, Flag, Read)      \
    PROPERTY(AddHolidayAllowanceToDueDate, Flag, Read)
COM_INTERFACE(IPaymentFrequency, "CEF1CA1C-6DA3-4A68-B340-A91769B349A3");

#define IPaymentFrequency2_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(DisallowMonthCrossing, Flag, Read)      \
    PROPERTY(SplitPeriodCrossingPaymentsDueTogether, Flag, Read)
COM_INTERFACE(IPaymentFrequency2, "FF805EB4-0951-4C92-9701-E54027C33582");

#define IPaymentReason_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(PaymentReasonCode, Text, Read)      \
    PROPERTY(IsObsolete, Flag, Read)             \
    PROPERTY(IsValid, Flag, Read)                \
    PROPERTY(Description, Text, Read)            \
    PROPERTY(IsTaxItemAllowed, Flag, Read)       \
    PROPERTY(IsPenaltyAllowed, Flag, Read)       \
    PROPERTY(IsInterestAllowed, Flag, Read)      \
    PROPERTY(IsOtherExpenseAllowed, Flag, Read)
COM_INTERFACE(IPaymentReason, "40B996C2-82E5-43F0-BC2C-91AD6F5DE4CB");

#define IPaymentMethodRule_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(PaymentTemplateID, Text, Read)          \
    PROPERTY(SubmitMethodType, Text, Read)
COM_INTERFACE(IPaymentMethodRule, "58A988C5-2480-44D5-BCDB-A7A9A88711CB");

#define ISubmitMethod_ENTRIES(PROPERTY, METHOD)                    \
    PROPERTY(SubmitMethodType, Text, Read)                         \
    PROPERTY(IsObsolete, Flag, Read)                               \
    PROPERTY(IsValid, Flag, Read)                                  \
    PROPERTY(Description, Text, Read)                              \
    PROPERTY(EnrollmentGroupID, Text, Read)                        \
    PROPERTY(PaymentTemplateID, Text, Read)                        \
    PROPERTY(TimeDue, Date, Read)                                  \
    PROPERTY(SendByOffset, Int32, Read)                            \
    PROPERTY(DefaultPaymentReasonCode, Text, Read)                 \
    PROPERTY(IsNegativeLineItemAllowed, Flag, Read)                \
    METHOD(GetActivePaymentReasonCodeList, IRulesList** codes)     \
    METHOD(GetPaymentReason, BSTR code, IPaymentReason** reason)   \
    METHOD(GetTaxIDToAllowNegativesList, IRulesList** taxIds)      \
    PROPERTY(SettlementDescription, Text, Read)                    \
    PROPERTY(Today, Date, ReadWrite)                               \
    METHOD(ValidateSettlementDate, DATE date, VARIANT_BOOL* valid) \
    METHOD(GetDefaultSettlementDate, DATE* date)                   \
    PROPERTY(ReleaseStatus, Enum(ReleaseStatus), Read)
COM_INTERFACE(ISubmitMethod, "D1CCA2B3-5A66-4844-8E37-B4B5925D3432");

#define ISubmitMethod2_ENTRIES(PROPERTY, METHOD) METHOD(ValidSettlementDateExists, VARIANT_BOOL* exists)
COM_INTERFACE(ISubmitMethod2, "BCD46DBC-C5D5-42C4-827D-7F04B0E18954");

#define ISubmitMethod3_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(CanIncludePenalties, Flag, Read)    \
    PROPERTY(CanIncludeInterest, Flag, Read)
COM_INTERFACE(ISubmitMethod3, "88526667-DD35-4341-9B4E-6E2680C462EE");

#define ISubmitMethod4_ENTRIES(PROPERTY, METHOD) PROPERTY(SupportsSettlementDate, Flag, Read)
COM_INTERFACE(ISubmitMethod4, "AF919A79-0C68-4A96-A1A1-97DCD9C17F0B");

#define IRulesPaymentTemplate_ENTRIES(PROPERTY, METHOD)                               \
    PROPERTY(PaymentTemplateID, Text, ReadWrite)                                      \
    PROPERTY(IsObsolete, Flag, Read)                                                  \
    PROPERTY(IsValid, Flag, Read)                                                     \
    PROPERTY(Description, Text, Read)                                                 \
    PROPERTY(LongDescription, Text, Read)                                             \
    PROPERTY(AgencyID, Text, Read)                                                    \
    PROPERTY(DefaultPaymentFrequencyID, Text, Read)                                   \
    PROPERTY(DefaultSubmitMethodID, Text, Read)                                       \
    PROPERTY(HolidayGroupID, Text, Read)                                              \
    METHOD(GetPaymentPeriod, IPaymentPeriodRequest* request, IPaymentPeriod** period) \
    METHOD(GetLawIDList, IRulesList** ids)                                            \
    METHOD(GetActivePaymentFrequencyIDList, IRulesList** ids)                         \
    METHOD(GetActiveSubmitMethodIDList, IRulesList** ids)                             \
    METHOD(GetPaymentFrequency, BSTR id, IPaymentFrequency** frequency)               \
    METHOD(GetSubmitMethod, BSTR id, ISubmitMethod** method)                          \
    METHOD(GetHolidayList, IRulesList** holidays)                                     \
    PROPERTY(IsFrequencyOverrideAllowed, Flag, Read)
COM_INTERFACE(IRulesPaymentTemplate, "0AEBE7C5-9699-46A2-9B11-A804E42AA596");

#define IRulesPaymentTemplate2_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(MustSubmitWithForm, Flag, Read)             \
    PROPERTY(FormSubmittedWith, Text, Read)              \
    METHOD(GetSubmitMethod3, BSTR id, ISubmitMethod3** method)
COM_INTERFACE(IRulesPaymentTemplate2, "27FAC4C9-74E0-4B2E-BCCE-28E8E7CD2DF8");

#define IRulesPaymentTemplate3_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(ReconciliationFrequency, Text, Read)        \
    PROPERTY(PaymentMaySpanReconciliationPeriods, Flag, Read)
COM_INTERFACE(IRulesPaymentTemplate3, "69BCDE5F-4EC6-423B-B98E-B8B6226DB6DB");

}  // namespace Rules
