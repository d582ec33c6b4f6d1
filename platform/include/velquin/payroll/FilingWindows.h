#pragma once

#include <velquin/company/RecordNumber.h>

// The payroll windows about e-payments and e-filings. Each returns when the user has closed it.

class FileAndPayRejectionDialog {
public:
    enum class Subject { Payment, Filing };
    /// Why the agency or the service turned the e-payment, or the e-filing, down.
    static void Create(std::int32_t id, Subject subject = Subject::Payment);
};

class PaymentAuditTrail {
public:
    /// Every step of the e-payment, oldest first.
    static void Create(TransPtrType transaction);
};
