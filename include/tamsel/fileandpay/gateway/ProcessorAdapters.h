#pragma once

// Every adapter of the gateway is expanded from the catalogue of interfaces in one header.

#include <tamsel/fileandpay/gateway/GatewayAdapters.h>
