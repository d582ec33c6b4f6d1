#include "fileandpay/gateway/GatewayAdapter.h"

#include <tamsel/fileandpay/gateway/GatewayAdapters.h>

namespace {
constexpr const char* kSource = "fileandpaypayrollgatewaycore";
}

#define COM_EXPANDS_PayrollGateway_Core 1
#define COM_EACH_ENTRY "fileandpay/AdapterDefinition.inc"
#include <velquin/component/EachInterface.inc>
