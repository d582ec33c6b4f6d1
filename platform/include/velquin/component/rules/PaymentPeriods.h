#pragma once

// The question for the period and due date of a liability, and its two forms of answer.

#include <velquin/component/Interface.h>
#include <velquin/component/RulesEnums.h>

namespace Rules {

inline constexpr CLSID CLSID_PaymentPeriodRequest{"BDEC23F5-AC7E-4D78-80DE-22637A6330EE"};

struct IPaymentPeriodRequest : IUnknown {
    COM_IDENTITY(IPaymentPeriodRequest, "7D1A487F-DF7B-4066-BAD4-5D1EEAB2DD5A");
#define COM_ROWS <velquin/component/rules/IPaymentPeriodRequest.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentPeriod : IUnknown {
    COM_IDENTITY(IPaymentPeriod, "010F752B-74CD-4115-892B-752A2C5463A4");
#define COM_ROWS <velquin/component/rules/IPaymentPeriod.def>
#include <velquin/component/InterfaceRows.inc>
};

// Stands alone: it is no version of IPaymentPeriod.
struct IPaymentPeriod2 : IUnknown {
    COM_IDENTITY(IPaymentPeriod2, "63286723-99A2-420B-9231-6995DF2FF367");
#define COM_ROWS <velquin/component/rules/IPaymentPeriod2.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace Rules
