// Every property of every gateway adapter arrives in its own getter, and leaves from its own setter.

#include "fileandpay/GatewayFakes.h"
#include "fileandpay/PropertyPass.h"

#include <tamsel/fileandpay/gateway/GatewayAdapters.h>

// Generates the property tests for the gateway adapters by running PropertyTest.inc through
// EachInterface.inc for three component namespaces, on the ComTest fixture, with the nested record
// and list interfaces named beforehand.
NESTED(IEFPSubcategoryList)
NESTED(IEFPBankAccount)
NESTED(IEFPPaymentInformation)
NESTED(IEFPContactInformation)
NESTED(IEFPPayment)
NESTED(IEFPFiling)
NESTED(IEFPServiceCredentials)
NESTED(IEFPAgencyCredentials)
NESTED(IEFPTransactionHeader)
NESTED(IEFPTransactionAckList)
NESTED(IEFPTransactionErrorList)
NESTED(IEFPTransactionResponseList)
NESTED(IAddressInfo)
NESTED(IPayeeInfo)
NESTED(IBillPaymentSplitList)
NESTED(ITransactionGuidList)
NESTED(IProcessingErrorList)
NESTED(IFeeTransactionList)

using namespace property_pass;

namespace {

using GatewayPropertiesTest = ComTest;

// These macros are the input of EachInterface.inc and must be defined before it is included. A
// further namespace needs its own COM_EXPANDS line.
#define PROPERTY_TEST GatewayPropertiesTest
#define COM_EXPANDS_PayrollGateway_Core 1
#define COM_EXPANDS_PayrollGateway_UI 1
#define COM_EXPANDS_PSPGateway_ServiceAdapter 1
#define COM_EACH_ENTRY "fileandpay/PropertyTest.inc"
#include <velquin/component/EachInterface.inc>
#undef PROPERTY_TEST

}  // namespace
