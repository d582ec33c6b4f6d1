#pragma once

#include <velquin/company/EdList.h>

/// Decides which list elements the current user may see.
class DLPEngine {
public:
    /// Whether any element of the list is kept from the user.
    static bool ISDLPApplicableForType(EdListTypeType list);
    /// Null while no company is open.
    static const DLPEngine* getInstance();

    bool IsAccessAllowed(EdListTypeType list, RecordNumber element) const;
};
