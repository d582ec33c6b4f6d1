#pragma once

// The plain record of every interface of the gateway and of the vendor payment service.

#include <standin/component/ComObject.h>
#include <velquin/component/gateway/Processor.h>
#include <velquin/component/gateway/VendorPayments.h>

namespace standin {

#define COM_LIST <velquin/component/gateway/IEFPSubcategory.def>
#define COM_NAME PayrollGateway_Core::IEFPSubcategory
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPSubcategoryList.def>
#define COM_NAME PayrollGateway_Core::IEFPSubcategoryList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPPaymentInformation.def>
#define COM_NAME PayrollGateway_Core::IEFPPaymentInformation
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPBankAccount.def>
#define COM_NAME PayrollGateway_Core::IEFPBankAccount
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPContactInformation.def>
#define COM_NAME PayrollGateway_Core::IEFPContactInformation
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPPayment.def>
#define COM_NAME PayrollGateway_Core::IEFPPayment
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPFiling.def>
#define COM_NAME PayrollGateway_Core::IEFPFiling
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPPaymentAndFiling.def>
#define COM_NAME PayrollGateway_Core::IEFPPaymentAndFiling
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPEnrollment.def>
#define COM_NAME PayrollGateway_Core::IEFPEnrollment
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPServiceCredentials.def>
#define COM_NAME PayrollGateway_Core::IEFPServiceCredentials
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPAgencyCredentials.def>
#define COM_NAME PayrollGateway_Core::IEFPAgencyCredentials
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPStatusRequest.def>
#define COM_NAME PayrollGateway_Core::IEFPStatusRequest
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPSynchronizeRequest.def>
#define COM_NAME PayrollGateway_Core::IEFPSynchronizeRequest
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionHeader.def>
#define COM_NAME PayrollGateway_Core::IEFPTransactionHeader
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPPaymentTransaction.def>
#define COM_NAME PayrollGateway_Core::IEFPPaymentTransaction
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPFilingTransaction.def>
#define COM_NAME PayrollGateway_Core::IEFPFilingTransaction
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPPaymentAndFilingTransaction.def>
#define COM_NAME PayrollGateway_Core::IEFPPaymentAndFilingTransaction
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPPaymentTransactionList.def>
#define COM_NAME PayrollGateway_Core::IEFPPaymentTransactionList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionAck.def>
#define COM_NAME PayrollGateway_Core::IEFPTransactionAck
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionAckList.def>
#define COM_NAME PayrollGateway_Core::IEFPTransactionAckList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionError.def>
#define COM_NAME PayrollGateway_Core::IEFPTransactionError
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionErrorList.def>
#define COM_NAME PayrollGateway_Core::IEFPTransactionErrorList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionResponse.def>
#define COM_NAME PayrollGateway_Core::IEFPTransactionResponse
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionResponseList.def>
#define COM_NAME PayrollGateway_Core::IEFPTransactionResponseList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionCredRespList.def>
#define COM_NAME PayrollGateway_Core::IEFPTransactionCredRespList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionProcessor.def>
#define COM_NAME PayrollGateway_UI::IEFPTransactionProcessor
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionProcessor2.def>
#define COM_NAME PayrollGateway_UI::IEFPTransactionProcessor2
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IEFPTransactionProcessor3.def>
#define COM_NAME PayrollGateway_UI::IEFPTransactionProcessor3
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IAddressInfo.def>
#define COM_NAME PSPGateway_ServiceAdapter::IAddressInfo
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/ISenderInfo.def>
#define COM_NAME PSPGateway_ServiceAdapter::ISenderInfo
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IPayeeInfo.def>
#define COM_NAME PSPGateway_ServiceAdapter::IPayeeInfo
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IBillPaymentSplit.def>
#define COM_NAME PSPGateway_ServiceAdapter::IBillPaymentSplit
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IBillPaymentSplitList.def>
#define COM_NAME PSPGateway_ServiceAdapter::IBillPaymentSplitList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/ITransactionGuidList.def>
#define COM_NAME PSPGateway_ServiceAdapter::ITransactionGuidList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IPaymentInfo.def>
#define COM_NAME PSPGateway_ServiceAdapter::IPaymentInfo
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IPaymentInfoList.def>
#define COM_NAME PSPGateway_ServiceAdapter::IPaymentInfoList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IFeeTransaction.def>
#define COM_NAME PSPGateway_ServiceAdapter::IFeeTransaction
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IFeeTransactionList.def>
#define COM_NAME PSPGateway_ServiceAdapter::IFeeTransactionList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IProcessingError.def>
#define COM_NAME PSPGateway_ServiceAdapter::IProcessingError
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IProcessingErrorList.def>
#define COM_NAME PSPGateway_ServiceAdapter::IProcessingErrorList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IVendorPaymentTransactionResponse.def>
#define COM_NAME PSPGateway_ServiceAdapter::IVendorPaymentTransactionResponse
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IVoidVendorPaymentTransactionResponse.def>
#define COM_NAME PSPGateway_ServiceAdapter::IVoidVendorPaymentTransactionResponse
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IVendorPaymentTransactionResponseList.def>
#define COM_NAME PSPGateway_ServiceAdapter::IVendorPaymentTransactionResponseList
#include <standin/component/RecordRows.inc>

#define COM_LIST <velquin/component/gateway/IVendorTransactionProcessor.def>
#define COM_NAME PSPGateway_ServiceAdapter::IVendorTransactionProcessor
#include <standin/component/RecordRows.inc>

}  // namespace standin
