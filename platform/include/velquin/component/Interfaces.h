#pragma once

// Every interface of the file-and-pay component, and the classes whose objects the host makes, expanded
// from the catalogue (<velquin/component/Interfaces.def>) and the lists of rows that it names.

#include <velquin/component/Interface.h>
#include <velquin/component/RulesEnums.h>
#include <velquin/component/gateway/GatewayEnums.h>

#define CLASS(Library, Name, identifier)             \
    namespace Library {                              \
    inline constexpr CLSID CLSID_##Name{identifier}; \
    }
#include <velquin/component/Classes.def>
#undef CLASS

#define COM_EXPANDS_Rules 1
#define COM_EXPANDS_PayrollGateway_Core 1
#define COM_EXPANDS_PayrollGateway_UI 1
#define COM_EXPANDS_PSPGateway_ServiceAdapter 1
#define COM_EACH_ENTRY <velquin/component/InterfaceStruct.inc>
#include <velquin/component/EachInterface.inc>
