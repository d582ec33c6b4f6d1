#pragma once

// Adapters of the transactions that go to an agency and of the answers that come back. Their properties
// and calls are the rows of the interfaces' lists, in <velquin/component/gateway/>. Every one of them is
// creatable.

#include <tamsel/fileandpay/gateway/RequestAdapters.h>

#include <velquin/component/gateway/Transactions.h>

class TAMSEL_API IEFPTransactionHeaderAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPTransactionHeader, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionHeader.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPPaymentTransactionAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPPaymentTransaction, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPPaymentTransaction.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPFilingTransactionAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPFilingTransaction, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPFilingTransaction.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPPaymentAndFilingTransactionAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPPaymentAndFilingTransaction, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPPaymentAndFilingTransaction.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPPaymentTransactionListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPPaymentTransactionList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPPaymentTransactionList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// An agency's acknowledgement, with the confirmation number it gave.
class TAMSEL_API IEFPTransactionAckAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPTransactionAck, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionAck.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPTransactionAckListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPTransactionAckList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionAckList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPTransactionErrorAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPTransactionError, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionError.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPTransactionErrorListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPTransactionErrorList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionErrorList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The component's answer to one submission. Its Timestamp is a date-time of the host, to the second.
class TAMSEL_API IEFPTransactionResponseAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPTransactionResponse, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionResponse.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

class TAMSEL_API IEFPTransactionResponseListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPTransactionResponseList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionResponseList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};

/// The answers to a submission with agency credentials, and whether the component may keep those.
class TAMSEL_API IEFPTransactionCredRespListAdapter : public FileAndPayComAdapter {
    DECLARE_ADAPTER(PayrollGateway_Core, IEFPTransactionCredRespList, FileAndPayComAdapter);
#define COM_LIST <velquin/component/gateway/IEFPTransactionCredRespList.def>
#include <tamsel/fileandpay/AdapterRows.inc>
};
