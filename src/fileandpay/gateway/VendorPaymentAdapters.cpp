#include "fileandpay/gateway/GatewayAdapter.h"

#include <tamsel/fileandpay/gateway/GatewayAdapters.h>

namespace {
constexpr const char* kSource = "pspgatewayserviceadapter";
}

#define COM_EXPANDS_PSPGateway_ServiceAdapter 1
#define COM_EACH_ENTRY "fileandpay/AdapterDefinition.inc"
#include <velquin/component/EachInterface.inc>

void IVendorTransactionProcessorAdapter::SetDD4VUrl(char16_t* url) {
    // Not a wrapped call: the host has no use for the service's answer to an address, and so no failure to
    // log or to hand on.
    static_cast<void>(m_object->raw_SetDD4VUrl(url));
}
