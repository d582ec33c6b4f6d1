#pragma once

// The gateway's transaction processor. The host makes one with the default constructor, obtains empty
// requests from its Create calls, fills them and passes them by value to a Submit, SyncSubmit or Synchronize
// call, and reads the answer that the call fills in.
//
// Each request is written into its own object, which it shares with the host's adapter, before the call.
// When the component refuses a property of a request, or of a record inside it, the call logs that code and
// answers it, and the component is not called: no payment goes out half written. A request adapter that
// holds no object goes as a null pointer.

#include <tamsel/fileandpay/gateway/TransactionAdapters.h>

#include <velquin/component/gateway/Processor.h>

class TAMSEL_API IEFPTransactionProcessorAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_UI, IEFPTransactionProcessor, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionProcessor.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Adds W-2 warehousing. Made over an object without this version, it answers E_FAIL from every call.
class TAMSEL_API IEFPTransactionProcessor2Adapter : public IEFPTransactionProcessorAdapter {
    DECLARE_ADAPTER(PayrollGateway_UI, IEFPTransactionProcessor2, IEFPTransactionProcessorAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionProcessor2.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Adds the submissions that carry agency credentials.
class TAMSEL_API IEFPTransactionProcessor3Adapter : public IEFPTransactionProcessor2Adapter {
    DECLARE_ADAPTER(PayrollGateway_UI, IEFPTransactionProcessor3, IEFPTransactionProcessor2Adapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionProcessor3.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
