#pragma once

// The component's vendor payment service: the sender, the payments with their payees and splits, the fees
// it reports, and its processor. Its records have each property's setter entry ahead of its getter.

#include <velquin/component/Interface.h>
#include <velquin/component/gateway/GatewayEnums.h>

namespace PSPGateway_ServiceAdapter {

inline constexpr CLSID CLSID_AddressInfo{"038E6D64-B123-4553-BB59-99E622868F0D"};
inline constexpr CLSID CLSID_SenderInfo{"F0923054-2CD5-4F54-84EA-489A68C45951"};
inline constexpr CLSID CLSID_PayeeInfo{"14BCA181-6CF2-44AB-9694-B96DA33C35C4"};
inline constexpr CLSID CLSID_BillPaymentSplit{"97569B28-3761-4437-AA18-BDD5F9670A03"};
inline constexpr CLSID CLSID_BillPaymentSplitList{"59A35B58-FDE7-480B-95CB-72FCA7A2C2E3"};
inline constexpr CLSID CLSID_TransactionGuidList{"5A2317CE-2515-47F9-89A2-21BB4A389C67"};
inline constexpr CLSID CLSID_PaymentInfo{"B0312D2E-95D3-4DF8-9EF2-D47ED5E2953A"};
inline constexpr CLSID CLSID_PaymentInfoList{"1943B69C-5FA7-4CDF-8C9E-54628C4CB590"};
inline constexpr CLSID CLSID_FeeTransaction{"6BA293DF-354C-456C-91ED-9E380594B177"};
inline constexpr CLSID CLSID_FeeTransactionList{"29019CA3-D949-4987-9E9D-E0F8EBD569E0"};
inline constexpr CLSID CLSID_ProcessingError{"5354CAB1-84FB-4923-89C3-DE3341F6C642"};
inline constexpr CLSID CLSID_ProcessingErrorList{"6E85DAB6-B739-4B6A-ABD2-B55D1F77EECA"};
inline constexpr CLSID CLSID_VendorPaymentTransactionResponse{"81858CE5-0DFD-42FE-A598-4319A0C6548B"};
inline constexpr CLSID CLSID_VoidVendorPaymentTransactionResponse{"D09D6DDB-CB8B-42C2-8C62-27EA0E6B3603"};
inline constexpr CLSID CLSID_VendorTransactionProcessor{"0497008C-2D14-48BC-84E9-8A51EFD99D52"};

struct IAddressInfo : IUnknown {
    COM_IDENTITY(IAddressInfo, "47C229A1-F235-4F4C-B0F8-BB0EE7B4794E");
#define COM_ROWS <velquin/component/gateway/IAddressInfo.def>
#include <velquin/component/InterfaceRows.inc>
};

// The PSID and PIN are the sender's secrets.
struct ISenderInfo : IUnknown {
    COM_IDENTITY(ISenderInfo, "0F4A0FC1-A5EA-4245-B892-DD100A7A65DD");
#define COM_ROWS <velquin/component/gateway/ISenderInfo.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPayeeInfo : IUnknown {
    COM_IDENTITY(IPayeeInfo, "1C3B686B-81A2-4F88-809E-46FC42863368");
#define COM_ROWS <velquin/component/gateway/IPayeeInfo.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IBillPaymentSplit : IUnknown {
    COM_IDENTITY(IBillPaymentSplit, "0DF6DDCE-E8DD-4E3F-9DB4-624B15A6055F");
#define COM_ROWS <velquin/component/gateway/IBillPaymentSplit.def>
#include <velquin/component/InterfaceRows.inc>
};

// The positions of every list count from 0.
struct IBillPaymentSplitList : IUnknown {
    COM_IDENTITY(IBillPaymentSplitList, "32F24A94-A6F3-453C-9377-D2A921D887CC");
#define COM_ROWS <velquin/component/gateway/IBillPaymentSplitList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct ITransactionGuidList : IUnknown {
    COM_IDENTITY(ITransactionGuidList, "1E5C019A-3D52-4D89-8D1C-289E18A4BB73");
#define COM_ROWS <velquin/component/gateway/ITransactionGuidList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentInfo : IUnknown {
    COM_IDENTITY(IPaymentInfo, "9EC2BE23-DB31-4B95-9648-7B5F9F003ADF");
#define COM_ROWS <velquin/component/gateway/IPaymentInfo.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IPaymentInfoList : IUnknown {
    COM_IDENTITY(IPaymentInfoList, "AD4655B3-E780-4E33-8233-C7F31B5BFC1B");
#define COM_ROWS <velquin/component/gateway/IPaymentInfoList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IFeeTransaction : IUnknown {
    COM_IDENTITY(IFeeTransaction, "43AAF9B2-F553-4422-B6D1-733751AB2965");
#define COM_ROWS <velquin/component/gateway/IFeeTransaction.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IFeeTransactionList : IUnknown {
    COM_IDENTITY(IFeeTransactionList, "2CF9230E-D04E-4C9A-9727-63FBF0A5E195");
#define COM_ROWS <velquin/component/gateway/IFeeTransactionList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IProcessingError : IUnknown {
    COM_IDENTITY(IProcessingError, "FA46358E-D100-41C9-97AE-0A2F84B98FCF");
#define COM_ROWS <velquin/component/gateway/IProcessingError.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IProcessingErrorList : IUnknown {
    COM_IDENTITY(IProcessingErrorList, "AC5216CE-EEF3-47DB-A826-487291983178");
#define COM_ROWS <velquin/component/gateway/IProcessingErrorList.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IVendorPaymentTransactionResponse : IUnknown {
    COM_IDENTITY(IVendorPaymentTransactionResponse, "E5F571E0-FCC1-421E-8521-35E77C711B29");
#define COM_ROWS <velquin/component/gateway/IVendorPaymentTransactionResponse.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IVoidVendorPaymentTransactionResponse : IUnknown {
    COM_IDENTITY(IVoidVendorPaymentTransactionResponse, "7EBB174C-22DF-45EC-82C2-991E652CA77D");
#define COM_ROWS <velquin/component/gateway/IVoidVendorPaymentTransactionResponse.def>
#include <velquin/component/InterfaceRows.inc>
};

struct IVendorPaymentTransactionResponseList : IUnknown {
    COM_IDENTITY(IVendorPaymentTransactionResponseList, "7EACF1FD-E1C3-4932-8F2E-DF377D4A11AD");
#define COM_ROWS <velquin/component/gateway/IVendorPaymentTransactionResponseList.def>
#include <velquin/component/InterfaceRows.inc>
};

// The URL entry takes the caller's wide text as it is, and keeps no hold on it.
struct IVendorTransactionProcessor : IUnknown {
    COM_IDENTITY(IVendorTransactionProcessor, "6A717A2B-DB78-4EC6-9333-9DABE12FB40C");
#define COM_ROWS <velquin/component/gateway/IVendorTransactionProcessor.def>
#include <velquin/component/InterfaceRows.inc>
};

}  // namespace PSPGateway_ServiceAdapter
