#include "fileandpay/gateway/GatewayAdapter.h"

#include <tamsel/fileandpay/gateway/TransactionAdapters.h>

namespace {
constexpr const char* kSource = "fileandpaypayrollgatewaycore";
}

using namespace PayrollGateway_Core;

DEFINE_CREATABLE_ADAPTER(IEFPTransactionHeader, CLSID_EFPTransactionHeader);
DEFINE_CREATABLE_ADAPTER(IEFPPaymentTransaction, CLSID_EFPPaymentTransaction);
DEFINE_CREATABLE_ADAPTER(IEFPFilingTransaction, CLSID_EFPFilingTransaction);
DEFINE_CREATABLE_ADAPTER(IEFPPaymentAndFilingTransaction, CLSID_EFPPaymentAndFilingTransaction);
DEFINE_CREATABLE_ADAPTER(IEFPPaymentTransactionList, CLSID_EFPPaymentTransactionList);
#define METHOD(...) DEFINE_CALL(IEFPPaymentTransactionListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPPaymentTransactionList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IEFPTransactionAck, CLSID_EFPTransactionAck);
DEFINE_CREATABLE_ADAPTER(IEFPTransactionAckList, CLSID_EFPTransactionAckList);
#define METHOD(...) DEFINE_CALL(IEFPTransactionAckListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPTransactionAckList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IEFPTransactionError, CLSID_EFPTransactionError);
DEFINE_CREATABLE_ADAPTER(IEFPTransactionErrorList, CLSID_EFPTransactionErrorList);
#define METHOD(...) DEFINE_CALL(IEFPTransactionErrorListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPTransactionErrorList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IEFPTransactionResponse, CLSID_EFPTransactionResponse);
DEFINE_CREATABLE_ADAPTER(IEFPTransactionResponseList, CLSID_EFPTransactionResponseList);
#define METHOD(...) DEFINE_CALL(IEFPTransactionResponseListAdapter, __VA_ARGS__)
#define COM_ROWS <velquin/component/gateway/IEFPTransactionResponseList.def>
#include <velquin/component/Rows.inc>

DEFINE_CREATABLE_ADAPTER(IEFPTransactionCredRespList, CLSID_EFPTransactionCredRespList);
