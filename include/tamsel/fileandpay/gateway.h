#pragma once

// The bridge to the file-and-pay component's gateway: electronic filings and payments, enrolments and
// credentials, and vendor payments.

#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>
#include <tamsel/fileandpay/gateway/RequestAdapters.h>
#include <tamsel/fileandpay/gateway/TransactionAdapters.h>
#include <tamsel/fileandpay/gateway/VendorPaymentAdapters.h>
