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

TEST_F(GatewayPropertiesTest, IEFPSubcategory) {
    PROPERTY_PASS(IEFPSubcategory);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPSubcategory.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPSubcategoryList) {
    PROPERTY_PASS(IEFPSubcategoryList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPSubcategoryList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPPaymentInformation) {
    PROPERTY_PASS(IEFPPaymentInformation);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPPaymentInformation.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPBankAccount) {
    PROPERTY_PASS(IEFPBankAccount);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPBankAccount.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPContactInformation) {
    PROPERTY_PASS(IEFPContactInformation);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPContactInformation.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPPayment) {
    PROPERTY_PASS(IEFPPayment);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPPayment.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPFiling) {
    PROPERTY_PASS(IEFPFiling);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPFiling.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPPaymentAndFiling) {
    PROPERTY_PASS(IEFPPaymentAndFiling);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPPaymentAndFiling.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPEnrollment) {
    PROPERTY_PASS(IEFPEnrollment);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPEnrollment.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPServiceCredentials) {
    PROPERTY_PASS(IEFPServiceCredentials);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPServiceCredentials.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPAgencyCredentials) {
    PROPERTY_PASS(IEFPAgencyCredentials);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPAgencyCredentials.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPStatusRequest) {
    PROPERTY_PASS(IEFPStatusRequest);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPStatusRequest.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPSynchronizeRequest) {
    PROPERTY_PASS(IEFPSynchronizeRequest);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPSynchronizeRequest.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPTransactionHeader) {
    PROPERTY_PASS(IEFPTransactionHeader);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPTransactionHeader.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPPaymentTransaction) {
    PROPERTY_PASS(IEFPPaymentTransaction);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPPaymentTransaction.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPFilingTransaction) {
    PROPERTY_PASS(IEFPFilingTransaction);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPFilingTransaction.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPPaymentAndFilingTransaction) {
    PROPERTY_PASS(IEFPPaymentAndFilingTransaction);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPPaymentAndFilingTransaction.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPPaymentTransactionList) {
    PROPERTY_PASS(IEFPPaymentTransactionList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPPaymentTransactionList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPTransactionAck) {
    PROPERTY_PASS(IEFPTransactionAck);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPTransactionAck.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPTransactionAckList) {
    PROPERTY_PASS(IEFPTransactionAckList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPTransactionAckList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPTransactionError) {
    PROPERTY_PASS(IEFPTransactionError);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPTransactionError.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPTransactionErrorList) {
    PROPERTY_PASS(IEFPTransactionErrorList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPTransactionErrorList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPTransactionResponse) {
    PROPERTY_PASS(IEFPTransactionResponse);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPTransactionResponse.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPTransactionResponseList) {
    PROPERTY_PASS(IEFPTransactionResponseList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPTransactionResponseList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IEFPTransactionCredRespList) {
    PROPERTY_PASS(IEFPTransactionCredRespList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IEFPTransactionCredRespList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IAddressInfo) {
    PROPERTY_PASS(IAddressInfo);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IAddressInfo.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, ISenderInfo) {
    PROPERTY_PASS(ISenderInfo);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/ISenderInfo.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IPayeeInfo) {
    PROPERTY_PASS(IPayeeInfo);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IPayeeInfo.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IBillPaymentSplit) {
    PROPERTY_PASS(IBillPaymentSplit);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IBillPaymentSplit.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IBillPaymentSplitList) {
    PROPERTY_PASS(IBillPaymentSplitList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IBillPaymentSplitList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, ITransactionGuidList) {
    PROPERTY_PASS(ITransactionGuidList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/ITransactionGuidList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IPaymentInfo) {
    PROPERTY_PASS(IPaymentInfo);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IPaymentInfo.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IPaymentInfoList) {
    PROPERTY_PASS(IPaymentInfoList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IPaymentInfoList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IFeeTransaction) {
    PROPERTY_PASS(IFeeTransaction);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IFeeTransaction.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IFeeTransactionList) {
    PROPERTY_PASS(IFeeTransactionList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IFeeTransactionList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IProcessingError) {
    PROPERTY_PASS(IProcessingError);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IProcessingError.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IProcessingErrorList) {
    PROPERTY_PASS(IProcessingErrorList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IProcessingErrorList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IVendorPaymentTransactionResponse) {
    PROPERTY_PASS(IVendorPaymentTransactionResponse);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IVendorPaymentTransactionResponse.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IVoidVendorPaymentTransactionResponse) {
    PROPERTY_PASS(IVoidVendorPaymentTransactionResponse);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IVoidVendorPaymentTransactionResponse.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

TEST_F(GatewayPropertiesTest, IVendorPaymentTransactionResponseList) {
    PROPERTY_PASS(IVendorPaymentTransactionResponseList);
#define PROPERTY PROPERTY_ROW
#define COM_ROWS <velquin/component/gateway/IVendorPaymentTransactionResponseList.def>
#include <velquin/component/Rows.inc>
    pass.Run();
}

}  // namespace
