#include "fileandpay/AdapterForm.h"

#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>

DEFINE_CREATABLE_ADAPTER(IEFPTransactionProcessor, PayrollGateway_UI::CLSID_EFPTransactionProcessor);
