#pragma once

// The kinds of tax payment, how often each is due, and how it can be sent.

#include <velquin/component/rules/PaymentPeriods.h>
#include <velquin/component/rules/RulesList.h>

namespace Rules {

struct IPaymentFrequency : IUnknown {
    COM_IDENTITY(IPaymentFrequency, "CEF1CA1C-6DA3-4A68-B340-A91769B349A3");
#define COM_ROWS <velquin/component/rules/IPaymentFrequency.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentFrequency2 : IUnknown {
    COM_IDENTITY(IPaymentFrequency2, "FF805EB4-0951-4C92-9701-E54027C33582");
#define COM_ROWS <velquin/component/rules/IPaymentFrequency2.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentReason : IUnknown {
    COM_IDENTITY(IPaymentReason, "40B996C2-82E5-43F0-BC2C-91AD6F5DE4CB");
#define COM_ROWS <velquin/component/rules/IPaymentReason.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentMethodRule : IUnknown {
    COM_IDENTITY(IPaymentMethodRule, "58A988C5-2480-44D5-BCDB-A7A9A88711CB");
#define COM_ROWS <velquin/component/rules/IPaymentMethodRule.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ISubmitMethod : IUnknown {
    COM_IDENTITY(ISubmitMethod, "D1CCA2B3-5A66-4844-8E37-B4B5925D3432");
#define COM_ROWS <velquin/component/rules/ISubmitMethod.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ISubmitMethod2 : IUnknown {
    COM_IDENTITY(ISubmitMethod2, "BCD46DBC-C5D5-42C4-827D-7F04B0E18954");
#define COM_ROWS <velquin/component/rules/ISubmitMethod2.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ISubmitMethod3 : IUnknown {
    COM_IDENTITY(ISubmitMethod3, "88526667-DD35-4341-9B4E-6E2680C462EE");
#define COM_ROWS <velquin/component/rules/ISubmitMethod3.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ISubmitMethod4 : IUnknown {
    COM_IDENTITY(ISubmitMethod4, "AF919A79-0C68-4A96-A1A1-97DCD9C17F0B");
#define COM_ROWS <velquin/component/rules/ISubmitMethod4.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IRulesPaymentTemplate : IUnknown {
    COM_IDENTITY(IRulesPaymentTemplate, "0AEBE7C5-9699-46A2-9B11-A804E42AA596");
#define COM_ROWS <velquin/component/rules/IRulesPaymentTemplate.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IRulesPaymentTemplate2 : IUnknown {
    COM_IDENTITY(IRulesPaymentTemplate2, "27FAC4C9-74E0-4B2E-BCCE-28E8E7CD2DF8");
#define COM_ROWS <velquin/component/rules/IRulesPaymentTemplate2.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IRulesPaymentTemplate3 : IUnknown {
    COM_IDENTITY(IRulesPaymentTemplate3, "69BCDE5F-4EC6-423B-B98E-B8B6226DB6DB");
#define COM_ROWS <velquin/component/rules/IRulesPaymentTemplate3.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace Rules
