#pragma once

// Who collects a tax, and where.

#include <velquin/component/Interface.h>

namespace Rules {

struct IAgency : IUnknown {
    COM_IDENTITY(IAgency, "D513BC1A-8855-4909-90A5-867A67B8EA83");
#define COM_ROWS <velquin/component/rules/IAgency.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IJurisdiction : IUnknown {
    COM_IDENTITY(IJurisdiction, "BE7BCB40-9F6A-4562-A0BE-C69CACC45BAC");
#define COM_ROWS <velquin/component/rules/IJurisdiction.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IAgencyHoliday : IUnknown {
    COM_IDENTITY(IAgencyHoliday, "B8CD00B6-43B1-466D-8845-1C3F7C122CD7");
#define COM_ROWS <velquin/component/rules/IAgencyHoliday.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace Rules
