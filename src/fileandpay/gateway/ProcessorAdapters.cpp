#include "fileandpay/gateway/GatewayAdapter.h"

#include <tamsel/fileandpay/gateway/GatewayAdapters.h>

namespace {
constexpr const char* kSource = "fileandpaypayrollgatewayui";
}

#define COM_EXPANDS_PayrollGateway_UI 1
#define COM_EACH_ENTRY "fileandpay/AdapterDefinition.inc"
#include <velquin/component/EachInterface.inc>
