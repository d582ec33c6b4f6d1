#pragma once

// The plain record of every interface of the gateway and of the vendor payment service.

#include <standin/component/ComObject.h>
#include <velquin/component/gateway/Processor.h>
#include <velquin/component/gateway/VendorPayments.h>

namespace standin {

COM_RECORD(PayrollGateway_Core, IEFPSubcategory);
COM_RECORD(PayrollGateway_Core, IEFPSubcategoryList);
COM_RECORD(PayrollGateway_Core, IEFPPaymentInformation);
COM_RECORD(PayrollGateway_Core, IEFPBankAccount);
COM_RECORD(PayrollGateway_Core, IEFPContactInformation);
COM_RECORD(PayrollGateway_Core, IEFPPayment);
COM_RECORD(PayrollGateway_Core, IEFPFiling);
COM_RECORD(PayrollGateway_Core, IEFPPaymentAndFiling);
COM_RECORD(PayrollGateway_Core, IEFPEnrollment);
COM_RECORD(PayrollGateway_Core, IEFPServiceCredentials);
COM_RECORD(PayrollGateway_Core, IEFPAgencyCredentials);
COM_RECORD(PayrollGateway_Core, IEFPStatusRequest);
COM_RECORD(PayrollGateway_Core, IEFPSynchronizeRequest);

COM_RECORD(PayrollGateway_Core, IEFPTransactionHeader);
COM_RECORD(PayrollGateway_Core, IEFPPaymentTransaction);
COM_RECORD(PayrollGateway_Core, IEFPFilingTransaction);
COM_RECORD(PayrollGateway_Core, IEFPPaymentAndFilingTransaction);
COM_RECORD(PayrollGateway_Core, IEFPPaymentTransactionList);
COM_RECORD(PayrollGateway_Core, IEFPTransactionAck);
COM_RECORD(PayrollGateway_Core, IEFPTransactionAckList);
COM_RECORD(PayrollGateway_Core, IEFPTransactionError);
COM_RECORD(PayrollGateway_Core, IEFPTransactionErrorList);
COM_RECORD(PayrollGateway_Core, IEFPTransactionResponse);
COM_RECORD(PayrollGateway_Core, IEFPTransactionResponseList);
COM_RECORD(PayrollGateway_Core, IEFPTransactionCredRespList);

COM_RECORD(PayrollGateway_UI, IEFPTransactionProcessor);
COM_RECORD(PayrollGateway_UI, IEFPTransactionProcessor2);
COM_RECORD(PayrollGateway_UI, IEFPTransactionProcessor3);

COM_RECORD(PSPGateway_ServiceAdapter, IAddressInfo);
COM_RECORD(PSPGateway_ServiceAdapter, ISenderInfo);
COM_RECORD(PSPGateway_ServiceAdapter, IPayeeInfo);
COM_RECORD(PSPGateway_ServiceAdapter, IBillPaymentSplit);
COM_RECORD(PSPGateway_ServiceAdapter, IBillPaymentSplitList);
COM_RECORD(PSPGateway_ServiceAdapter, ITransactionGuidList);
COM_RECORD(PSPGateway_ServiceAdapter, IPaymentInfo);
COM_RECORD(PSPGateway_ServiceAdapter, IPaymentInfoList);
COM_RECORD(PSPGateway_ServiceAdapter, IFeeTransaction);
COM_RECORD(PSPGateway_ServiceAdapter, IFeeTransactionList);
COM_RECORD(PSPGateway_ServiceAdapter, IProcessingError);
COM_RECORD(PSPGateway_ServiceAdapter, IProcessingErrorList);
COM_RECORD(PSPGateway_ServiceAdapter, IVendorPaymentTransactionResponse);
COM_RECORD(PSPGateway_ServiceAdapter, IVoidVendorPaymentTransactionResponse);
COM_RECORD(PSPGateway_ServiceAdapter, IVendorPaymentTransactionResponseList);
COM_RECORD(PSPGateway_ServiceAdapter, IVendorTransactionProcessor);

}  // namespace standin
