#pragma once

// The root of the rules: the interfaces of the one object from which every payment rule is reached.

#include <velquin/component/rules/Compliance.h>
#include <velquin/component/rules/Enrollment.h>
#include <velquin/component/rules/Payments.h>

namespace Rules {

inline constexpr CLSID CLSID_RulesInfo{"6061D041-7CF0-40EF-8ED4-950F0E669D34"};

struct IRulesInfo : IUnknown {
    COM_IDENTITY(IRulesInfo, "E0A705AE-0DF1-4094-B662-78563B248FD7");
#define COM_ROWS <velquin/component/rules/IRulesInfo.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentRulesInfo2 : IUnknown {
    COM_IDENTITY(IPaymentRulesInfo2, "FF9D604D-ACB3-42C8-A8EF-074215DE8AE2");
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo2.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentRulesInfo3 : IUnknown {
    COM_IDENTITY(IPaymentRulesInfo3, "E6A11650-B241-4A76-AD16-A843F4F2E52B");
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo3.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentRulesInfo4 : IUnknown {
    COM_IDENTITY(IPaymentRulesInfo4, "56B01AF7-B2DD-444A-82DF-1082470104A5");
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo4.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentRulesInfo5 : IUnknown {
    COM_IDENTITY(IPaymentRulesInfo5, "B2EA33DC-6E96-4A3B-8700-DB746912D71E");
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo5.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentRulesInfo6 : IUnknown {
    COM_IDENTITY(IPaymentRulesInfo6, "BECC5FBA-A1F2-4DF0-B6F3-D9CC5BEF4053");
#define COM_ROWS <velquin/component/rules/IPaymentRulesInfo6.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace Rules
