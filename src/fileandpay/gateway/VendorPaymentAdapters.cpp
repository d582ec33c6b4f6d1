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
DEFINE_LIST_CALLS(IBillPaymentSplitList, IBillPaymentSplitAdapter, IBillPaymentSplitAdapter)

DEFINE_CREATABLE_ADAPTER(ITransactionGuidList, CLSID_TransactionGuidList);

// Its items are texts, which go to the component as they are: there is no record to write first.
HRESULT ITransactionGuidListAdapter::Item(std::int32_t index, Util::TString& guid) {
    return WRAPPED_CALL(Item, In(index), Out(guid));
}

HRESULT ITransactionGuidListAdapter::Add(Util::TString guid, std::int32_t& index) {
    return WRAPPED_CALL(Add, In(guid), Out(index));
}

DEFINE_LIST_REMOVALS(ITransactionGuidList)

DEFINE_CREATABLE_ADAPTER(IPaymentInfo, CLSID_PaymentInfo);
DEFINE_CREATABLE_ADAPTER(IPaymentInfoList, CLSID_PaymentInfoList);
DEFINE_LIST_CALLS(IPaymentInfoList, IPaymentInfoAdapter, IPaymentInfoAdapter&)

DEFINE_CREATABLE_ADAPTER(IFeeTransaction, CLSID_FeeTransaction);
DEFINE_CREATABLE_ADAPTER(IFeeTransactionList, CLSID_FeeTransactionList);
DEFINE_LIST_CALLS(IFeeTransactionList, IFeeTransactionAdapter, IFeeTransactionAdapter)

DEFINE_CREATABLE_ADAPTER(IProcessingError, CLSID_ProcessingError);
DEFINE_CREATABLE_ADAPTER(IProcessingErrorList, CLSID_ProcessingErrorList);
DEFINE_LIST_CALLS(IProcessingErrorList, IProcessingErrorAdapter, IProcessingErrorAdapter)

DEFINE_CREATABLE_ADAPTER(IVendorPaymentTransactionResponse, CLSID_VendorPaymentTransactionResponse);
DEFINE_CREATABLE_ADAPTER(IVoidVendorPaymentTransactionResponse, CLSID_VoidVendorPaymentTransactionResponse);
DEFINE_ADAPTER(IVendorPaymentTransactionResponseList);
DEFINE_LIST_CALLS(IVendorPaymentTransactionResponseList, IVendorPaymentTransactionResponseAdapter,
                  IVendorPaymentTransactionResponseAdapter)

DEFINE_CREATABLE_ADAPTER(IVendorTransactionProcessor, CLSID_VendorTransactionProcessor);

HRESULT IVendorTransactionProcessorAdapter::SendPaymentToVendor(
    ISenderInfoAdapter sender, IPaymentInfoListAdapter payments,
    IVendorPaymentTransactionResponseAdapter& response) {
    return WRAPPED_CALL(SendPaymentToVendor, Whole(sender), In(payments), Out(response));
}

HRESULT IVendorTransactionProcessorAdapter::VoidVendorPayment(
    ISenderInfoAdapter sender, ITransactionGuidListAdapter transactionGuids,
    IVoidVendorPaymentTransactionResponseAdapter& response) {
    return WRAPPED_CALL(VoidVendorPayment, Whole(sender), In(transactionGuids), Out(response));
}

void IVendorTransactionProcessorAdapter::SetDD4VUrl(char16_t* url) {
    // The service's answer to an address is of no use to the host.
    static_cast<void>(m_object->raw_SetDD4VUrl(url));
}
