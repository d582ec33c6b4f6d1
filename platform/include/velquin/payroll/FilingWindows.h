#pragma once

#include <velquin/company/RecordNumber.h>

// The payroll windows about e-payments and e-filings. Each returns when the user has closed it.

class FileAndPayRejectionDialog {
public:
    /// Why the agency or the service turned the e-payment down.
    static void Create(std::int32_t transaction);
};

class PaymentAuditTrail {
public:
    /// Every step of the e-payment, oldest first.
    static void Create(TransPtrType transaction);
};
