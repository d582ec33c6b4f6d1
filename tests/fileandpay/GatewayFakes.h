#pragma once

// Component objects for testing the gateway's adapters apart from the stand-in gateway.

#include "fileandpay/FakeObjects.h"

#include <standin/component/GatewayRecords.h>

using namespace PayrollGateway_Core;
using namespace PayrollGateway_UI;
using namespace PSPGateway_ServiceAdapter;
