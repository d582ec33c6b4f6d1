#pragma once

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/gateway/Processor.h>

/// The gateway's service object for electronic filing and payment. The default constructor creates one.
class TAMSEL_API IEFPTransactionProcessorAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_UI, IEFPTransactionProcessor, FileAndPayComAdapter);
};
