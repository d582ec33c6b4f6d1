#pragma once

// Component objects for testing the gateway's adapters apart from the stand-in gateway.

#include "fileandpay/FakeObjects.h"

#include <standin/component/GatewayRecords.h>

using namespace PayrollGateway_Core;
using namespace PayrollGateway_UI;
using namespace PSPGateway_ServiceAdapter;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
IDLE_METHODS(IEFPSubcategoryList);
IDLE_METHODS(IEFPPayment);
IDLE_METHODS(IEFPPaymentTransactionList);
IDLE_METHODS(IEFPTransactionAckList);
IDLE_METHODS(IEFPTransactionErrorList);
IDLE_METHODS(IEFPTransactionResponseList);
IDLE_METHODS(IEFPTransactionProcessor);
IDLE_METHODS(IBillPaymentSplitList);
IDLE_METHODS(ITransactionGuidList);
IDLE_METHODS(IPaymentInfoList);
IDLE_METHODS(IFeeTransactionList);
IDLE_METHODS(IProcessingErrorList);
IDLE_METHODS(IVendorPaymentTransactionResponseList);
IDLE_METHODS(IVendorTransactionProcessor);
#pragma GCC diagnostic pop
