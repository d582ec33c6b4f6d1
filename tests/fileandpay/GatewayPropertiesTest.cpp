// Every property of every gateway adapter arrives in its own getter, and leaves from its own setter.

#include "fileandpay/GatewayFakes.h"
#include "fileandpay/PropertyPass.h"

#include <tamsel/fileandpay/gateway/ProcessorAdapters.h>
#include <tamsel/fileandpay/gateway/VendorPaymentAdapters.h>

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

#define GATEWAY_PASS(Name) PROPERTY_PASS_IN(GatewayPropertiesTest, Name)

GATEWAY_PASS(IEFPSubcategory)
GATEWAY_PASS(IEFPSubcategoryList)
GATEWAY_PASS(IEFPPaymentInformation)
GATEWAY_PASS(IEFPBankAccount)
GATEWAY_PASS(IEFPContactInformation)
GATEWAY_PASS(IEFPPayment)
GATEWAY_PASS(IEFPFiling)
GATEWAY_PASS(IEFPPaymentAndFiling)
GATEWAY_PASS(IEFPEnrollment)
GATEWAY_PASS(IEFPServiceCredentials)
GATEWAY_PASS(IEFPAgencyCredentials)
GATEWAY_PASS(IEFPStatusRequest)
GATEWAY_PASS(IEFPSynchronizeRequest)
GATEWAY_PASS(IEFPTransactionHeader)
GATEWAY_PASS(IEFPPaymentTransaction)
GATEWAY_PASS(IEFPFilingTransaction)
GATEWAY_PASS(IEFPPaymentAndFilingTransaction)
GATEWAY_PASS(IEFPPaymentTransactionList)
GATEWAY_PASS(IEFPTransactionAck)
GATEWAY_PASS(IEFPTransactionAckList)
GATEWAY_PASS(IEFPTransactionError)
GATEWAY_PASS(IEFPTransactionErrorList)
GATEWAY_PASS(IEFPTransactionResponse)
GATEWAY_PASS(IEFPTransactionResponseList)
GATEWAY_PASS(IEFPTransactionCredRespList)
GATEWAY_PASS(IAddressInfo)
GATEWAY_PASS(ISenderInfo)
GATEWAY_PASS(IPayeeInfo)
GATEWAY_PASS(IBillPaymentSplit)
GATEWAY_PASS(IBillPaymentSplitList)
GATEWAY_PASS(ITransactionGuidList)
GATEWAY_PASS(IPaymentInfo)
GATEWAY_PASS(IPaymentInfoList)
GATEWAY_PASS(IFeeTransaction)
GATEWAY_PASS(IFeeTransactionList)
GATEWAY_PASS(IProcessingError)
GATEWAY_PASS(IProcessingErrorList)
GATEWAY_PASS(IVendorPaymentTransactionResponse)
GATEWAY_PASS(IVoidVendorPaymentTransactionResponse)
GATEWAY_PASS(IVendorPaymentTransactionResponseList)

}  // namespace
