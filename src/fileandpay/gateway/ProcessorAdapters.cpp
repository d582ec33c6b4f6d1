#include "fileandpay/gateway/GatewayAdapter.h"

#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>

namespace {
constexpr const char* kSource = "fileandpaypayrollgatewayui";
}

DEFINE_CREATABLE_ADAPTER(IEFPTransactionProcessor, PayrollGateway_UI::CLSID_EFPTransactionProcessor);
#define METHOD(...) DEFINE_CALL(IEFPTransactionProcessorAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPTransactionProcessor.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_VERSION(IEFPTransactionProcessor2);
#define METHOD(...) DEFINE_CALL(IEFPTransactionProcessor2Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPTransactionProcessor2.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_VERSION(IEFPTransactionProcessor3);
#define METHOD(...) DEFINE_CALL(IEFPTransactionProcessor3Adapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPTransactionProcessor3.def>
#include <velquin/component/Rows.inc>
