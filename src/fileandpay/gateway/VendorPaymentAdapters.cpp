#include "fileandpay/gateway/GatewayAdapter.h"

#include <tamsel/fileandpay/gateway/VendorPaymentAdapters.h>

namespace {
constexpr const char* kSource = "pspgatewayserviceadapter";
}

using namespace PSPGateway_ServiceAdapter;

DEFINE_CREATABLE_ADAPTER(IAddressInfo, CLSID_AddressInfo);
DEFINE_CREATABLE_ADAPTER(ISenderInfo, CLSID_SenderInfo);
DEFINE_CREATABLE_ADAPTER(IPayeeInfo, CLSID_PayeeInfo);

DEFINE_CREATABLE_ADAPTER(IBillPaymentSplit, CLSID_BillPaymentSplit);
DEFINE_CREATABLE_ADAPTER(IBillPaymentSplitList, CLSID_BillPaymentSplitList);
#define METHOD(...) DEFINE_CALL(IBillPaymentSplitListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IBillPaymentSplitList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(ITransactionGuidList, CLSID_TransactionGuidList);
#define METHOD(...) DEFINE_CALL(ITransactionGuidListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/ITransactionGuidList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IPaymentInfo, CLSID_PaymentInfo);
DEFINE_CREATABLE_ADAPTER(IPaymentInfoList, CLSID_PaymentInfoList);
#define METHOD(...) DEFINE_CALL(IPaymentInfoListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IPaymentInfoList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IFeeTransaction, CLSID_FeeTransaction);
DEFINE_CREATABLE_ADAPTER(IFeeTransactionList, CLSID_FeeTransactionList);
#define METHOD(...) DEFINE_CALL(IFeeTransactionListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IFeeTransactionList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IProcessingError, CLSID_ProcessingError);
DEFINE_CREATABLE_ADAPTER(IProcessingErrorList, CLSID_ProcessingErrorList);
#define METHOD(...) DEFINE_CALL(IProcessingErrorListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IProcessingErrorList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IVendorPaymentTransactionResponse, CLSID_VendorPaymentTransactionResponse);
DEFINE_CREATABLE_ADAPTER(IVoidVendorPaymentTransactionResponse, CLSID_VoidVendorPaymentTransactionResponse);
DEFINE_ADAPTER(IVendorPaymentTransactionResponseList);
#define METHOD(...) DEFINE_CALL(IVendorPaymentTransactionResponseListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IVendorPaymentTransactionResponseList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IVendorTransactionProcessor, CLSID_VendorTransactionProcessor);
#define METHOD(...) DEFINE_CALL(IVendorTransactionProcessorAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IVendorTransactionProcessor.def>
#include <velquin/component/Rows.inc>

void IVendorTransactionProcessorAdapter::SetDD4VUrl(char16_t* url) {
    // Not a wrapped call: the host has no use for the service's answer to an address, and so no failure to
    // log or to hand on.
    static_cast<void>(m_object->raw_SetDD4VUrl(url));
}
