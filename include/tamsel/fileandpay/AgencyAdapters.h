#pragma once

// Adapters of the rules. Their properties are the rows of <velquin/component/rules/Agencies.h>.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/rules/Agencies.h>

class TAMSEL_API IAgencyAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IAgency, FileAndPayComAdapter);
};

class TAMSEL_API IJurisdictionAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IJurisdiction, FileAndPayComAdapter);
};

class TAMSEL_API IAgencyHolidayAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(Rules, IAgencyHoliday, FileAndPayComAdapter);
};
