#pragma once

// The question for the period and due date of a liability, and its two forms of answer.

#include <velquin/component/Interface.h>
#include <velquin/component/RulesEnums.h>

namespace Rules {

inline constexpr CLSID CLSID_PaymentPeriodRequest{"BDEC23F5-AC7E-4D78-80DE-22637A6330EE"};

#define IPaymentPeriodRequest_ENTRIES(PROPERTY, METHOD)                 \
    PROPERTY(RequestType, Enum(PaymentPeriodRequestType), ReadWrite)    \
    PROPERTY(PaymentTemplateID, Text, ReadWrite)                        \
    PROPERTY(FrequencyId, Text, ReadWrite)                              \
    PROPERTY(SubmitMethodId, Text, ReadWrite)                           \
    PROPERTY(AccrualDate, Date, ReadWrite)                              \
    PROPERTY(DateRollingPreference, Enum(DateRollingPolicy), ReadWrite) \
    PROPERTY(DueDatePreference, Text, ReadWrite)                        \
    PROPERTY(UserScheduleNum, Int64, ReadWrite)                         \
    PROPERTY(UserScheduleDate, Date, ReadWrite)                         \
    PROPERTY(UserFrequency, Enum(UserFrequencyType), ReadWrite)
COM_INTERFACE(IPaymentPeriodRequest, "7D1A487F-DF7B-4066-BAD4-5D1EEAB2DD5A");

#define IPaymentPeriod_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(DueDate, Date, ReadWrite)           \
    PROPERTY(FromAccrualDate, Date, ReadWrite)   \
    PROPERTY(ToAccrualDate, Date, ReadWrite)     \
    PROPERTY(UIString, Text, ReadWrite)          \
    METHOD(FixupUIString)
COM_INTERFACE(IPaymentPeriod, "010F752B-74CD-4115-892B-752A2C5463A4");

// Stands alone: it is no version of IPaymentPeriod.
#define IPaymentPeriod2_ENTRIES(PROPERTY, METHOD)               \
    PROPERTY(PreferredDueDate, Date, Read)                      \
    PROPERTY(PreferredPeriodBegin, Date, Read)                  \
    PROPERTY(PreferredPeriodEnd, Date, Read)                    \
    PROPERTY(RulesDueDate, Date, Read)                          \
    PROPERTY(RulesPeriodBegin, Date, Read)                      \
    PROPERTY(RulesPeriodEnd, Date, Read)                        \
    PROPERTY(RequestType, Enum(PaymentPeriodRequestType), Read) \
    PROPERTY(PreferredUIString, Text, Read)                     \
    PROPERTY(RulesUIString, Text, Read)                         \
    METHOD(FixupUIString)
COM_INTERFACE(IPaymentPeriod2, "63286723-99A2-420B-9231-6995DF2FF367");

}  // namespace Rules
