#pragma once

// Adapters of the vendor payment service. Their properties and calls are the rows of the
// interfaces' lists, in <velquin/component/gateway/>. Every one of them but the list of payment answers is
// creatable.
//
// A payment request: a sender with its address; for each payment, its payee (with an address) and its
// splits, added to the payment's split list; each payment added to a payment list. A payment added to a
// list is in it as its object, with the values it had when it was added.

#include <tamsel/fileandpay/Adapter.h>

#include <velquin/component/gateway/VendorPayments.h>

class TAMSEL_API IAddressInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IAddressInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IAddressInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The company that sends a request. Its PSID and PIN are the host's to fill for each call; the library
/// keeps, compares and logs neither.
class TAMSEL_API ISenderInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, ISenderInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/ISenderInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPayeeInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IPayeeInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IPayeeInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IBillPaymentSplitAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IBillPaymentSplit, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IBillPaymentSplit.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IBillPaymentSplitListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IBillPaymentSplitList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IBillPaymentSplitList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Transaction GUIDs, as texts.
class TAMSEL_API ITransactionGuidListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, ITransactionGuidList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/ITransactionGuidList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IPaymentInfoAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IPaymentInfo, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IPaymentInfo.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Adds a payment as it is, not a copy: the host's adapter goes on holding the object in the list.
class TAMSEL_API IPaymentInfoListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IPaymentInfoList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IPaymentInfoList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// A fee that the service reports in an answer.
class TAMSEL_API IFeeTransactionAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IFeeTransaction, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IFeeTransaction.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IFeeTransactionListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IFeeTransactionList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IFeeTransactionList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IProcessingErrorAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IProcessingError, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IProcessingError.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IProcessingErrorListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IProcessingErrorList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IProcessingErrorList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The answer to a payment: what went wrong, and the fees.
class TAMSEL_API IVendorPaymentTransactionResponseAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IVendorPaymentTransactionResponse, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IVendorPaymentTransactionResponse.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The answer to a void.
class TAMSEL_API IVoidVendorPaymentTransactionResponseAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IVoidVendorPaymentTransactionResponse, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IVoidVendorPaymentTransactionResponse.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Its default constructor holds no object.
class TAMSEL_API IVendorPaymentTransactionResponseListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IVendorPaymentTransactionResponseList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IVendorPaymentTransactionResponseList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// Sends payments to vendors' bank accounts, and voids them. Like the gateway's processor, it writes the
/// sender whole before a call or not at all.
class TAMSEL_API IVendorTransactionProcessorAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PSPGateway_ServiceAdapter, IVendorTransactionProcessor, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IVendorTransactionProcessor.def>
#include <tamsel/fileandpay/AdapterRows.inc>

public:
    /// Hands the service the address it would talk to. The text stays the caller's. Throws _com_error
    /// with E_POINTER when the adapter holds no processor.
    void SetDD4VUrl(char16_t* url);
};
