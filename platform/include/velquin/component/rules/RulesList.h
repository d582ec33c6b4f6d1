#pragma once

// The list of texts in which the rules take and give identifiers.

#include <velquin/component/Interface.h>
#include <velquin/component/RulesEnums.h>

namespace Rules {

inline constexpr CLSID CLSID_RulesList{"20683D04-9C84-4449-97E4-A3BF60BEE3A0"};

// Indexes count from 0.
struct IRulesList : IUnknown {
    COM_IDENTITY(IRulesList, "9DEF7B3A-9E9C-45E9-9EFB-18E93C6A150F");
#define COM_ROWS <velquin/component/rules/IRulesList.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace Rules
