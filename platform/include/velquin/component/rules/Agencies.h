#pragma once

// Who collects a tax, and where.

#include <velquin/component/Interface.h>

namespace Rules {

#define IAgency_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(AgencyID, Text, Read)        \
    PROPERTY(IsObsolete, Flag, Read)      \
    PROPERTY(IsValid, Flag, Read)         \
    PROPERTY(Description, Text, Read)     \
    PROPERTY(JurisdictionID, Text, Read)  \
    PROPERTY(Name, Text, Read)
COM_INTERFACE(IAgency, "D513BC1A-8855-4909-90A5-867A67B8EA83");

#define IJurisdiction_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(JurisdictionID, Text, Read)        \
    PROPERTY(IsObsolete, Flag, Read)            \
    PROPERTY(IsValid, Flag, Read)               \
    PROPERTY(Description, Text, Read)           \
    PROPERTY(StateID, Text, Read)
COM_INTERFACE(IJurisdiction, "BE7BCB40-9F6A-4562-A0BE-C69CACC45BAC");

#define IAgencyHoliday_ENTRIES(PROPERTY, METHOD) \
    PROPERTY(HolidayDate, Date, Read)            \
    PROPERTY(UIString, Text, Read)
COM_INTERFACE(IAgencyHoliday, "B8CD00B6-43B1-466D-8845-1C3F7C122CD7");

}  // namespace Rules
