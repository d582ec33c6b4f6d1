#pragma once

// The history of the tax forms that were filed electronically.

#include <velquin/base/Status.h>
#include <velquin/payroll/TaxForms.h>

#include <optional>
#include <vector>

namespace EFP {

enum class EFPHistoryType : std::int32_t { Payment = 0, Filing = 1 };

struct AuditTimestampRec {
    RecordNumber recordId = 0;
    /// Seconds since 1970, in UTC; zero when the trail has none.
    std::int64_t timestamp = 0;
};

class EFPAuditTrail {
public:
    /// Fills in when each filing was sent. Answers how many it found.
    static int GetAuditTrailTimestamps(std::vector<AuditTimestampRec>& records, EFPHistoryType type);
};

}  // namespace EFP

/// Every step of a filing, oldest first.
class FilingAuditTrail {
public:
    static void Create(RecordNumber form);
};

namespace standin {

/// Nothing when there is no such filed form.
std::optional<VelPayrollTaxForm::Fields> TaxFormOf(RecordNumber form);

}  // namespace standin
