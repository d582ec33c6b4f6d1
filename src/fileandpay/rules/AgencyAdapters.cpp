#include "fileandpay/rules/RulesAdapter.h"

#include <tamsel/fileandpay/AgencyAdapters.h>

DEFINE_ADAPTER(IAgency);
DEFINE_ADAPTER(IJurisdiction);
DEFINE_ADAPTER(IAgencyHoliday);
