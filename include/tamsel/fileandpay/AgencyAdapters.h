#pragma once

// Adapters of the rules. Their properties and calls are the rows of the interfaces' lists, in
// <velquin/component/rules/>.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/rules/Agencies.h>

class TAMSEL_API IAgencyAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IAgency, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IAgency.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IJurisdictionAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IJurisdiction, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IJurisdiction.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IAgencyHolidayAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IAgencyHoliday, FileAndPayComAdapter);
#define COM_LIST <velquin/component/rules/IAgencyHoliday.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
