#pragma once

// The list of texts in which the rules take and give identifiers.

#include <velquin/component/Interface.h>
#include <velquin/component/RulesEnums.h>

namespace Rules {

inline constexpr CLSID CLSID_RulesList{"20683D04-9C84-4449-97E4-A3BF60BEE3A0"};

// Indexes count from 0.
#define IRulesList_ENTRIES(PROPERTY, METHOD)        \
    PROPERTY(Count, Int32, Read)                    \
    METHOD(Item, std::int32_t index, VARIANT* item) \
    METHOD(Add, VARIANT item, std::int32_t* index)
COM_INTERFACE(IRulesList, "9DEF7B3A-9E9C-45E9-9EFB-18E93C6A150F");

}  // namespace Rules
